#pragma once

#include <type_traits>
#include <utility>

namespace pelmo {

/// Gives a variable a value for the length of a scope, and its old one back on every way out.
template <typename T>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : variable_(variable), saved_(std::exchange(variable, std::move(value))) {}
    /// Leaves `afterwards` in the variable, in place of its old value.
    ScopedValue(T& variable, std::type_identity_t<T> value, std::type_identity_t<T> afterwards)
        : variable_(variable), saved_(std::move(afterwards)) {
        variable = std::move(value);
    }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { variable_ = std::move(saved_); }

private:
    T& variable_;
    T saved_;
};

}  // namespace pelmo
