#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <compare>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <new>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/text/Text.h"

namespace pelmo {

/// A text that takes the room of one pointer: for the many fields of a title, most of which are empty or short, and
/// which a return of a hundred thousand titles holds a hundred thousand times. A text of up to `kInline` characters is
/// held in place; a longer one in a block of its own, which copies share, as titles given the same default do. The
/// text never changes in place: assigning one gives the field another text, so a shared block is never written.
class CompactText {
public:
    /// Characters held in place: 3 on a 64-bit machine, 1 on a 32-bit one.
    static constexpr std::size_t kInline = sizeof(void*) / sizeof(char16_t) - 1;

    constexpr CompactText() noexcept = default;
    CompactText(TextView text) { Assign(text); }  // NOLINT(google-explicit-constructor): a field takes any text
    CompactText(const Text& text) : CompactText(TextView(text)) {}      // NOLINT(google-explicit-constructor)
    CompactText(const char16_t* text) : CompactText(TextView(text)) {}  // NOLINT(google-explicit-constructor)
    CompactText(const CompactText& other) noexcept : slots_(other.Share()) {}
    CompactText(CompactText&& other) noexcept : slots_(std::exchange(other.slots_, Slots{})) {}
    ~CompactText() { Release(); }

    CompactText& operator=(const CompactText& other) noexcept {
        if (this != &other) Replace(other.Share());
        return *this;
    }
    CompactText& operator=(CompactText&& other) noexcept {
        if (this != &other) Replace(std::exchange(other.slots_, Slots{}));
        return *this;
    }
    CompactText& operator=(TextView text) { return *this = CompactText(text); }
    CompactText& operator=(const Text& text) { return *this = TextView(text); }
    CompactText& operator=(const char16_t* text) { return *this = TextView(text); }
    CompactText& operator+=(TextView text) { return *this = view() + text; }

    /// A text of `size` characters that `write` puts in place, from the address that it is given: made where it is
    /// kept, without a text of its own to build first.
    template <typename Write>
    static CompactText Written(std::size_t size, Write write) {
        CompactText text;
        write(text.Allocate(size));
        return text;
    }

    TextView view() const noexcept {
        if (const Block* block = Heap()) return {block->Characters(), block->size};
        return {slots_.chars + 1, static_cast<std::size_t>(slots_.chars[0] >> 1)};
    }
    operator TextView() const noexcept { return view(); }  // NOLINT(google-explicit-constructor)
    operator Text() const { return Text(view()); }         // NOLINT(google-explicit-constructor)
    Text str() const { return Text(view()); }

    bool empty() const noexcept { return view().empty(); }
    std::size_t size() const noexcept { return view().size(); }
    std::size_t length() const noexcept { return size(); }
    const char16_t* data() const noexcept { return view().data(); }
    const char16_t* begin() const noexcept { return data(); }
    const char16_t* end() const noexcept { return data() + size(); }
    char16_t operator[](std::size_t index) const noexcept { return view()[index]; }
    char16_t front() const noexcept { return view().front(); }
    char16_t back() const noexcept { return view().back(); }
    void clear() noexcept { Replace(Slots{}); }

    static constexpr std::size_t npos = TextView::npos;
    std::size_t find(TextView what, std::size_t from = 0) const noexcept { return view().find(what, from); }
    std::size_t find(char16_t what, std::size_t from = 0) const noexcept { return view().find(what, from); }
    std::size_t find_first_of(TextView what, std::size_t from = 0) const noexcept {
        return view().find_first_of(what, from);
    }
    std::size_t find_first_not_of(TextView what, std::size_t from = 0) const noexcept {
        return view().find_first_not_of(what, from);
    }
    std::size_t find_first_not_of(char16_t what, std::size_t from = 0) const noexcept {
        return view().find_first_not_of(what, from);
    }
    std::size_t find_last_not_of(char16_t what, std::size_t from = npos) const noexcept {
        return view().find_last_not_of(what, from);
    }
    bool starts_with(TextView what) const noexcept { return view().starts_with(what); }
    bool starts_with(char16_t what) const noexcept { return view().starts_with(what); }
    bool ends_with(TextView what) const noexcept { return view().ends_with(what); }
    /// As `std::u16string::substr`: a text of its own, which the field's next value leaves as it is.
    Text substr(std::size_t from = 0, std::size_t count = npos) const { return Text(view().substr(from, count)); }

    friend bool operator==(const CompactText& left, const CompactText& right) noexcept {
        return left.view() == right.view();
    }
    friend bool operator==(const CompactText& left, TextView right) noexcept { return left.view() == right; }
    friend bool operator==(const CompactText& left, const Text& right) noexcept { return left.view() == right; }
    friend bool operator==(const CompactText& left, const char16_t* right) noexcept {
        return left.view() == TextView(right);
    }
    friend auto operator<=>(const CompactText& left, const CompactText& right) noexcept {
        return left.view() <=> right.view();
    }
    friend auto operator<=>(const CompactText& left, TextView right) noexcept { return left.view() <=> right; }

    friend Text operator+(const CompactText& left, TextView right) { return left.view() + right; }
    friend Text operator+(TextView left, const CompactText& right) { return left + right.view(); }
    friend Text operator+(const CompactText& left, const CompactText& right) { return left.view() + right.view(); }
    friend Text operator+(const CompactText& left, const Text& right) { return left.view() + TextView(right); }
    friend Text operator+(const Text& left, const CompactText& right) { return TextView(left) + right.view(); }
    friend Text operator+(const CompactText& left, const char16_t* right) { return left.view() + TextView(right); }
    friend Text operator+(const char16_t* left, const CompactText& right) { return TextView(left) + right.view(); }
    friend Text operator+(const CompactText& left, char16_t right) { return left.view() + TextView(&right, 1); }
    friend Text operator+(char16_t left, const CompactText& right) { return TextView(&left, 1) + right.view(); }

private:
    /// A longer text: its size, how many fields share it, then its characters.
    struct Block {
        std::atomic<std::uint32_t> users;
        std::uint32_t size;
        const char16_t* Characters() const noexcept { return reinterpret_cast<const char16_t*>(this + 1); }
        char16_t* Characters() noexcept { return reinterpret_cast<char16_t*>(this + 1); }
    };

    /// Either a block's address, which is even, or in place: `chars[0]` holds the size times two plus one, which
    /// makes it odd, and the characters follow. The address is read through the same bytes, low byte first, and is
    /// aligned as one, where a leak checker looks for it.
    struct alignas(void*) Slots {
        char16_t chars[sizeof(void*) / sizeof(char16_t)] = {};
    };
    static_assert(sizeof(Slots) == sizeof(void*));
    static_assert(std::endian::native == std::endian::little, "the size in place must share the address's low byte");

    const Block* Heap() const noexcept {
        if (slots_.chars[0] & 1) return nullptr;
        Block* block = nullptr;
        std::memcpy(&block, slots_.chars, sizeof block);
        return block;
    }
    Block* Heap() noexcept { return const_cast<Block*>(std::as_const(*this).Heap()); }

    void Assign(TextView text) { std::copy(text.begin(), text.end(), Allocate(text.size())); }
    /// Room for `size` characters, in place or in a block of its own, which the caller fills. A short text, as most of
    /// a title's codes are, is held in place without a call.
    char16_t* Allocate(std::size_t size) {
        if (size > kInline) return AllocateBlock(size);
        slots_.chars[0] = static_cast<char16_t>(size << 1 | 1);
        return slots_.chars + 1;
    }
    char16_t* AllocateBlock(std::size_t size);
    Slots Share() const noexcept {
        if (const Block* block = Heap()) const_cast<Block*>(block)->users.fetch_add(1, std::memory_order_relaxed);
        return slots_;
    }
    /// Gives up this field's share of its block: a text in place has none, which most fields are.
    void Release() noexcept {
        if (Block* const block = Heap()) Release(block);
    }
    static void Release(Block* block) noexcept;
    void Replace(Slots slots) noexcept {
        Release();
        slots_ = slots;
    }

    Slots slots_;
};
static_assert(sizeof(CompactText) == sizeof(void*));

/// A title's short list of texts, as the reasons that a return gives for its event: nearly always one or none, which
/// the list holds in place, without a block of its own for a hundred thousand titles to ask the heap for; more go
/// together to one block, which grows as a vector's does.
class CompactLines {
public:
    using value_type = CompactText;
    using size_type = std::size_t;
    using const_iterator = const CompactText*;
    using iterator = const_iterator;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    CompactLines() noexcept : one_() {}
    CompactLines(const CompactLines& other);
    CompactLines(CompactLines&& other) noexcept;
    CompactLines& operator=(const CompactLines& other);
    CompactLines& operator=(CompactLines&& other) noexcept;
    ~CompactLines();

    // Read as a vector's texts are; a return alone writes them.
    const CompactText* data() const noexcept { return Data(); }
    const CompactText* begin() const noexcept { return Data(); }
    const CompactText* end() const noexcept { return Data() + size_; }
    const CompactText* cbegin() const noexcept { return begin(); }
    const CompactText* cend() const noexcept { return end(); }
    const_reverse_iterator rbegin() const noexcept { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const noexcept { return const_reverse_iterator(begin()); }
    std::size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    const CompactText& operator[](std::size_t index) const noexcept { return Data()[index]; }
    const CompactText& at(std::size_t index) const {
        if (index >= size_) throw std::out_of_range("CompactLines::at");
        return Data()[index];
    }
    const CompactText& front() const noexcept { return Data()[0]; }
    const CompactText& back() const noexcept { return Data()[size_ - 1]; }

    void push_back(CompactText line) {
        if (size_ == 0 && InPlace()) {
            one_ = std::move(line);
            size_ = 1;
            return;
        }
        if (size_ == capacity_) Grow();
        new (many_ + size_) CompactText(std::move(line));
        ++size_;
    }
    void emplace_back(TextView line) { push_back(CompactText(line)); }
    void clear() noexcept;

    friend bool operator==(const CompactLines& left, const CompactLines& right) noexcept {
        return std::ranges::equal(left, right);
    }

private:
    bool InPlace() const noexcept { return capacity_ == 1; }
    const CompactText* Data() const noexcept { return InPlace() ? &one_ : many_; }
    /// Moves the texts to a block with room for more: the first time, for four.
    void Grow();
    /// Takes `other`'s texts, leaving it empty; this list has none and its room is in place.
    void Take(CompactLines& other) noexcept;

    union {
        CompactText one_;    // while the room is in place, for one text
        CompactText* many_;  // else room for `capacity_` texts
    };
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 1;
};

bool operator==(const CompactLines& left, const Lines& right);

/// The texts that many fields repeat, such as a reason's description in every title of a return: each is held once,
/// and every field given it shares it. The pool keeps a limited number, so that a file of ever other texts costs no
/// more than it would without it.
class CompactTextPool {
public:
    CompactText Share(TextView text);
    /// A text of `size` blanks, as the fields that a file leaves blank: one of each size is held.
    CompactText Blanks(std::size_t size) {
        if (size < blanks_.size() && blanks_[size].size() == size) return blanks_[size];
        return NewBlanks(size);
    }

private:
    static constexpr std::size_t kLimit = 4096;

    CompactText NewBlanks(std::size_t size);

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(TextView text) const noexcept { return std::hash<TextView>{}(text); }
    };
    std::unordered_set<CompactText, Hash, std::equal_to<>> texts_;
    std::array<CompactText, 8> recent_;  // the last text given of each size, by the size's remainder
    std::vector<CompactText> blanks_;    // by their size
};

}  // namespace pelmo
