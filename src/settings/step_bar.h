#pragma once

namespace vkm {

// Whether segment `segment` (1-based) of a step bar is lit for step `step`: the layout's `DPILED_Status`
// 1 lights only the chosen segment, 0 lights segments 1..step.
constexpr bool barSegmentLit(int segment, int step, int dpiLedStatus)
{
    return dpiLedStatus == 0 ? segment >= 1 && segment <= step : segment == step;
}

} // namespace vkm
