/*
 * Checks how changes to the section copies are announced. Each outermost exchange compares the
 * copies from before and after, then reports the changed sections once when it ends, with
 * writeSuppressed set while that announcement runs. changedSections is also checked on its own,
 * together with the flags of the whole-image change and of the setting sections.
 */
#include "session_fixture.h"

#include <functional>

namespace vkm::test {
namespace {

// What an exchange changed in the copies is announced when the outermost exchange ends, whatever ran in it.
TEST_F(SessionTest, AnExchangeAnnouncesTheSectionsItChangedWhenItEnds)
{
    startAndArrive();
    // Each case flips bytes with XOR inside one write and names the sections it expects announced.
    const struct {
        const char* what;
        std::function<void(ImageCopies&)> change;
        ImageChanges expected;
    } cases[] = {
        {"user byte", [](ImageCopies& c) { c.user[5] ^= 0x01; }, ImageChange::User},
        {"vendor byte", [](ImageCopies& c) { c.vendor[7] ^= 0x10; }, ImageChange::Vendor},
        {"third profile", [](ImageCopies& c) { c.profiles[2][3] ^= 0x01; }, ImageChange::Profiles},
        {"macro area", [](ImageCopies& c) { c.macroArea[100] ^= 0x01; }, ImageChange::Macros},
        {"fire area", [](ImageCopies& c) { c.fireArea[0] ^= 0x01; }, ImageChange::Fire},
        {"patch code", [](ImageCopies& c) { c.patchCode[9] ^= 0x01; }, ImageChange::Patch},
        {"identity and user", [](ImageCopies& c) { c.identity[1] ^= 0x01, c.user[1] ^= 0x01; },
         ImageChanges(ImageChange::Identity) | ImageChange::User},
        {"changed and changed back", [](ImageCopies& c) { c.user[5] ^= 0x01, c.user[5] ^= 0x01; }, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        changes.clear();
        // runWrite opens the outermost exchange, so the single announcement comes when it returns,
        // after the nested scope has already closed.
        const std::optional<WriteResult> result = runWrite(session.exchange(), [&] {
            test.change(session.state().copies);
            // An exchange nested in this one announces nothing of its own.
            const SessionExchange::Scope nested(session.exchange());
            return WriteResult::ok();
        });
        ASSERT_TRUE(result);
        // An empty expected set means no announcement at all; flipping a byte twice leaves nothing
        // to report, because sections are found by comparing the copies, not by which bytes were
        // touched.
        if (!test.expected) {
            EXPECT_TRUE(changes.empty());
            continue;
        }
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes.front(), test.expected);
    }
}

TEST_F(SessionTest, TheFacesRefreshWithWritesSuppressed)
{
    startAndArrive();
    bool suppressedDuringAnnouncement = false;
    // This slot is connected after the fixture's own, and it samples the flag while imageChanged
    // is being emitted.
    QObject::connect(&session, &MouseSession::imageChanged,
                     [&] { suppressedDuringAnnouncement = session.state().writeSuppressed; });
    ASSERT_TRUE(runWrite(session.exchange(), [this] {
        session.state().copies.user[5] ^= 0x01;
        return WriteResult::ok();
    }));
    EXPECT_TRUE(suppressedDuringAnnouncement) << "a control set by a refresh writes nothing back";
    EXPECT_FALSE(session.state().writeSuppressed);
}

TEST(ImageChanges, SectionsCompared)
{
    ImageCopies before;
    ImageCopies after = before;
    EXPECT_FALSE(changedSections(before, after));
    // Bytes in patchHeader count under the Patch flag, just as patchCode does, while reserved
    // bytes have their own Reserved flag.
    after.reserved[0] = 1;
    after.patchHeader[0] = 1;
    EXPECT_EQ(changedSections(before, after), ImageChanges(ImageChange::Reserved) | ImageChange::Patch);
    EXPECT_TRUE(wholeImageChange().testFlag(ImageChange::WholeImage));
    EXPECT_FALSE(wholeImageChange().testFlag(ImageChange::ReportedByMouse));
    EXPECT_FALSE(settingSections() & (ImageChanges(ImageChange::Macros) | ImageChange::Fire));
}

} // namespace
} // namespace vkm::test
