#pragma once

namespace vkm {

// Hands what the program has freed back to the system a moment later, once for any number of calls in that moment:
// for after the start and after a page lets go of its pictures or widgets. Freed memory between blocks still in use
// otherwise stays resident, since the allocator gives back only what lies at the end of its heap.
void returnFreedMemorySoon();

} // namespace vkm
