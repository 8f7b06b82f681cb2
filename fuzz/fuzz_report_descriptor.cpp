/*
 * Arbitrary bytes as a report descriptor: parsing never crashes and no report length comes out
 * negative.
 */
#include "device/report_descriptor.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const vkm::ReportLengths lengths = vkm::parseReportDescriptor({data, size});
    if (lengths.input < 0 || lengths.output < 0 || lengths.feature < 0)
        std::abort();
    return 0;
}
