#pragma once

#include <memory>

namespace pelmo {

/// A part that few of many objects have, held apart from them, so that one without it keeps only a pointer's room: a
/// title's guarantor, messages or invoices, which a return's hundred thousand titles never have. Reading gives the
/// part or, while there is none, an empty one that all share; only `Edit` makes one, so that reading never does. A
/// copy has a part of its own.
template <typename T>
class HeldApart {
public:
    HeldApart() noexcept = default;
    HeldApart(const HeldApart& other) : held_(other.held_ ? std::make_unique<T>(*other.held_) : nullptr) {}
    HeldApart(HeldApart&&) noexcept = default;
    HeldApart& operator=(const HeldApart& other) {
        if (this != &other) *this = HeldApart(other);
        return *this;
    }
    HeldApart& operator=(HeldApart&&) noexcept = default;
    ~HeldApart() = default;

    const T& operator*() const noexcept { return held_ ? *held_ : kNone; }
    const T* operator->() const noexcept { return &**this; }

    /// As `Set`.
    HeldApart& operator=(T value) {
        Set(std::move(value));
        return *this;
    }

    /// The part to write, made empty the first time.
    T& Edit() {
        if (!held_) held_ = std::make_unique<T>();
        return *held_;
    }
    /// Gives the part this value; an empty one leaves an object without the part as it is, which reads the same.
    void Set(T value) {
        if (held_ || !(value == kNone)) Edit() = std::move(value);
    }
    /// Leaves the object without the part.
    void Reset() noexcept { held_.reset(); }
    /// Whether the part was made: it reads alike either way while it is empty.
    bool Held() const noexcept { return held_ != nullptr; }

private:
    static constinit const T kNone;

    std::unique_ptr<T> held_;
};

template <typename T>
constinit const T HeldApart<T>::kNone{};

}  // namespace pelmo
