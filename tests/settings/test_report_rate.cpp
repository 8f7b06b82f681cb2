/*
 * Tests for the report rate, kept in bits 5 and 4 of image byte 4. Each choice writes that one
 * byte live and leaves the other bits as they were. A restart is asked for only when the rate
 * changes. An index that matches no rate is refused with nothing sent.
 */
#include "settings_fixture.h"

#include "settings/report_rate.h"

namespace vkm::test {
namespace {

using ReportRateTest = SettingsTest;

// The shipped byte 4 is 0xBF: IC type 2, 1000 Hz, sensor enhancement and the low bits set.
TEST_F(ReportRateTest, WritesBitsFiveAndFourAndRestartsOnlyForANewRate)
{
    ReportRate rate(target());
    EXPECT_EQ(rate.hertz(), 1000);
    struct Step {
        int hertz;
        std::uint8_t byte;
        bool restart;
    };
    // 500 Hz sets bits 5–4 to 10 (0xBF to 0xAF), 125 Hz sets them to 00 (0x8F) and 1000 Hz to 11
    // (0xBF). Choosing the current rate again still writes the byte but asks for no restart.
    for (const Step& step : {Step{500, 0xAF, true}, Step{500, 0xAF, false}, Step{125, 0x8F, true},
                             Step{1000, 0xBF, true}, Step{1000, 0xBF, false}}) {
        SCOPED_TRACE(step.hertz);
        mouse.clearFrames();
        const ReportRateChoice chosen = rate.choose(report_rate::choiceOf(step.hertz));
        EXPECT_TRUE(chosen.result.done());
        EXPECT_EQ(chosen.restart, step.restart);
        EXPECT_EQ(mouse.sentReports(), std::vector{liveWrite(4, step.byte)});
        EXPECT_EQ(rate.hertz(), step.hertz);
        EXPECT_EQ(storedBytes(4, 1), std::vector<std::uint8_t>{step.byte});
    }
    EXPECT_TRUE(storedSectionsValid());
}

TEST_F(ReportRateTest, AnUnknownRateIsRefused)
{
    ReportRate rate(target());
    // A rate other than 125, 250, 500 or 1000 has no choice index, and choosing -1 is refused
    // without a restart or a write.
    EXPECT_EQ(report_rate::choiceOf(300), -1);
    const ReportRateChoice chosen = rate.choose(-1);
    EXPECT_EQ(chosen.result.outcome, WriteResult::Outcome::Refused);
    EXPECT_FALSE(chosen.restart);
    EXPECT_TRUE(mouse.sentReports().empty());
}

} // namespace
} // namespace vkm::test
