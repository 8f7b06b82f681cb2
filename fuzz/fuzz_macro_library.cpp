// Arbitrary bytes as a macro library file: reading keeps the slots it does not reach, and the library
// written back holds the bytes read.
#include "macros/macro_library.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    vkm::MacroLibrary library;
    library.entries.back().name = vkm::encodeName(QStringLiteral("Last"));
    vkm::readLibraryBytes(library, bytes);

    const QByteArray written = vkm::libraryBytes(library);
    if (written.size() != static_cast<qsizetype>(vkm::LibraryFileSize) ||
        !written.startsWith(bytes.left(written.size())))
        std::abort();
    if (size < vkm::LibraryFileSize - vkm::LibraryRecordSize && vkm::decodeName(library.entries.back().name) != "Last")
        std::abort();
    (void)vkm::libraryNames(library);
    (void)vkm::nextFreeSlot(library);
    return 0;
}
