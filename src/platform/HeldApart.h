#pragma once

#include <initializer_list>
#include <memory>
#include <type_traits>

namespace pelmo {

/// A part that few of many objects have, held apart from them, so that one without it keeps only a pointer's room: a
/// title's guarantor, messages or invoices, which a return's hundred thousand titles never have. Reading gives the
/// part or, while there is none, an empty one that all share; only a write makes one, so that reading never does.
/// Once made, the part stays where it is while the object has it: assigning writes it in place, and a reference to
/// it stays good as one to a member would. A reference taken while there is none is to the shared empty part, which
/// a later write does not change. A copy has a part of its own.
template <typename T>
class HeldApart {
    /// No value converts to it: `= {}` alone takes an empty list of it.
    struct Nothing {
        Nothing() = delete;
    };

public:
    HeldApart() noexcept = default;
    HeldApart(const HeldApart& other) : held_(other.held_ ? std::make_unique<T>(*other.held_) : nullptr) {}
    HeldApart(HeldApart&&) noexcept = default;
    HeldApart& operator=(const HeldApart& other) {
        if (this != &other) Set(*other);
        return *this;
    }
    HeldApart& operator=(HeldApart&& other) noexcept(
        std::is_nothrow_move_assignable_v<T>&& std::is_nothrow_default_constructible_v<T>) {
        if (!held_) {
            held_ = std::move(other.held_);  // nothing of this object's to keep in place
        } else if (this != &other) {
            *held_ = other.held_ ? std::move(*other.held_) : T{};
        }
        return *this;
    }
    /// As `Set`.
    HeldApart& operator=(T value) {
        Set(std::move(value));
        return *this;
    }
    /// Empties the part where it is; an object without one stays so.
    HeldApart& operator=(std::initializer_list<Nothing>) {
        if (held_) *held_ = T{};
        return *this;
    }
    ~HeldApart() = default;

    const T& operator*() const noexcept { return held_ ? *held_ : kNone; }
    const T* operator->() const noexcept { return &**this; }

    /// The part to write, made empty the first time.
    T& Edit() {
        if (!held_) held_ = std::make_unique<T>();
        return *held_;
    }
    /// Gives the part this value; an empty one leaves an object without the part as it is, which reads the same.
    void Set(T value) {
        if (held_ || !IsEmpty(value)) Edit() = std::move(value);
    }
    /// Leaves the object without the part: a reference to it is then gone.
    void Reset() noexcept { held_.reset(); }
    /// Whether the part was made: it reads alike either way while it is empty.
    bool Held() const noexcept { return held_ != nullptr; }

private:
    static bool IsEmpty(const T& value) {
        if constexpr (requires { value.IsEmpty(); }) {
            return value.IsEmpty();
        } else if constexpr (requires { value.empty(); }) {
            return value.empty();
        } else {
            return value == kNone;
        }
    }

    static constinit const T kNone;

    std::unique_ptr<T> held_;
};

template <typename T>
constinit const T HeldApart<T>::kNone{};

}  // namespace pelmo
