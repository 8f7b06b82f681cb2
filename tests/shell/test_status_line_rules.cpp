/*
 * Feeds StatusLineRules scripted event sequences and checks what the status line shows after each
 * event. Each call returns a text to show, or nothing when the line must stay as it is. The cases
 * show that an outcome holds the line against hints until the next action, until its time runs
 * out, or until the device status changes.
 */
#include "shell/status_line_rules.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace vkm::test {
namespace {

// One event given to the rules, and what the line shows after it ("=" : the line stays as it was).
struct Event {
    char kind; // d device status, h hint, o outcome, a action, t time up
    const char* text;
    const char* shown;
};

// Maps one scripted event onto the rules. 'a' and 't' carry no text, and any kind not listed falls
// to outcomeTimeUp.
std::optional<QString> give(StatusLineRules& rules, const Event& event)
{
    const QString text = QString::fromUtf8(event.text);
    switch (event.kind) {
    case 'd':
        return rules.deviceStatus(text);
    case 'h':
        return rules.hint(text);
    case 'o':
        return rules.outcome(text);
    case 'a':
        return rules.actionStarted();
    default:
        return rules.outcomeTimeUp();
    }
}

TEST(StatusLineRules, OutcomesHoldTheLineUntilTheNextActionOrTheirTime)
{
    struct Case {
        const char* name;
        std::vector<Event> events;
    };
    // Each case starts from fresh rules, so state carries over only between events of one case.
    // For example, an unchanged device status after an outcome shows nothing, and the hint after
    // it is still held back.
    const Case cases[] = {
        {"hints show while nothing holds the line", {{'h', "hint 1", "hint 1"}, {'h', "hint 2", "hint 2"}}},
        {"an empty hint leaves the line", {{'h', "hint", "hint"}, {'h', "", "="}}},
        {"an outcome is not wiped by hints", {{'o', "saved", "saved"}, {'h', "hint", "="}, {'h', "other", "="}}},
        {"the next action gives the line back to the device status",
         {{'d', "no mouse", "no mouse"}, {'o', "why", "why"}, {'a', "", "no mouse"}, {'h', "hint", "hint"}}},
        {"so does the outcome's time", {{'o', "saved", "saved"}, {'t', "", ""}, {'h', "hint", "hint"}}},
        {"actions without an outcome leave the line", {{'h', "hint", "hint"}, {'a', "", "="}, {'t', "", "="}}},
        {"a later outcome replaces an earlier one", {{'o', "saved", "saved"}, {'o', "loaded", "loaded"}}},
        {"a changed device status shows over an outcome",
         {{'o', "saved", "saved"}, {'d', "no mouse", "no mouse"}, {'h', "hint", "hint"}}},
        {"an unchanged device status does not",
         {{'d', "no mouse", "no mouse"}, {'o', "why", "why"}, {'d', "no mouse", "="}, {'h', "hint", "="}}},
        {"the device status cleared clears the line", {{'d', "reading", "reading"}, {'d', "", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StatusLineRules rules;
        for (const Event& event : c.events) {
            const std::optional<QString> shown = give(rules, event);
            // An "=" expects no value at all, which differs from an expected empty text such as
            // the "" shown when the outcome's time is up.
            if (QLatin1String(event.shown) == QLatin1String("="))
                EXPECT_FALSE(shown.has_value()) << event.kind << " " << event.text;
            else
                EXPECT_EQ(shown, std::optional<QString>(QString::fromUtf8(event.shown))) << event.kind << event.text;
        }
    }
}

} // namespace
} // namespace vkm::test
