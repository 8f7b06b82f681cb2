#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>

namespace vkm {

// One value for each language set 1..Count, made by `make(set)` when first asked for and kept: for what is read
// from the program's own resources, which never change while it runs. Any thread may ask; one that asks while
// another is making the same value waits for it. A number outside 1..Count gives an empty value.
template <typename T, std::size_t Count> class KeptPerSet {
public:
    explicit KeptPerSet(std::function<T(int)> make) : make_(std::move(make)) {}

    const T& operator()(int set)
    {
        if (set < 1 || std::size_t(set) > Count)
            return empty_;
        const std::size_t i = std::size_t(set - 1);
        std::call_once(made_[i], [&] { values_[i].emplace(make_(set)); });
        return *values_[i];
    }

private:
    std::function<T(int)> make_;
    std::array<std::once_flag, Count> made_;
    std::array<std::optional<T>, Count> values_;
    const T empty_{};
};

} // namespace vkm
