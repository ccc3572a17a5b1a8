/*
 * Manages the memory behind compact texts, their lists and the pool that shares them. A long
 * text's block counts its users and is freed by the last one. A list holds one text within itself
 * or an array on the heap, and a capacity of 1 means the former, so a change of room must switch
 * the union's live member and the capacity together.
 */
#include "platform/text/CompactText.h"

#include <algorithm>
#include <memory>
#include <new>

namespace pelmo {

char16_t* CompactText::AllocateBlock(std::size_t size) {
    if (size > UINT32_MAX) throw std::bad_alloc();
    void* const memory = ::operator new(sizeof(Block) + size * sizeof(char16_t));
    Block* const block = new (memory) Block{.users{1}, .size = static_cast<std::uint32_t>(size)};
    // Stored before any character is written, so that a text made by Written gives the block back
    // even if its writer throws.
    std::memcpy(slots_.chars, &block, sizeof block);
    return block->Characters();
}

void CompactText::Release(Block* block) noexcept {
    // The count returned is the one before the subtraction, so 1 means the last user. The ordering
    // makes other threads' uses of the block finish before it is freed.
    if (block->users.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    block->~Block();
    ::operator delete(block);
}

CompactLines::CompactLines(const CompactLines& other) : CompactLines() {
    for (const CompactText& line : other) push_back(line);
}

CompactLines::CompactLines(CompactLines&& other) noexcept : CompactLines() {
    Take(other);
}

CompactLines& CompactLines::operator=(const CompactLines& other) {
    // The copy is complete before this list is touched, so running out of memory leaves the old
    // texts in place.
    if (this != &other) *this = CompactLines(other);
    return *this;
}

CompactLines& CompactLines::operator=(CompactLines&& other) noexcept {
    if (this != &other) {
        clear();
        Take(other);
    }
    return *this;
}

CompactLines::~CompactLines() {
    clear();
    // After clear the room is in place again, and a union does not destroy its member by itself.
    one_.~CompactText();
}

void CompactLines::clear() noexcept {
    if (InPlace()) {
        one_.clear();
    } else {
        std::destroy_n(many_, size_);
        std::allocator<CompactText>().deallocate(many_, capacity_);
        new (&one_) CompactText();
        capacity_ = 1;
    }
    size_ = 0;
}

void CompactLines::Grow() {
    const std::uint32_t capacity = InPlace() ? 4 : capacity_ * 2;
    // Doubling runs 4, 8, 16 and so on up to 2^31, after which it wraps to 0 and is caught here.
    if (capacity <= capacity_) throw std::bad_alloc();
    CompactText* const many = std::allocator<CompactText>().allocate(capacity);
    if (InPlace()) {
        new (many) CompactText(std::move(one_));
        // The text shares its bytes with the pointer, so it must be moved out and destroyed before
        // many_ is set.
        one_.~CompactText();
    } else {
        std::uninitialized_move_n(many_, size_, many);
        std::destroy_n(many_, size_);
        std::allocator<CompactText>().deallocate(many_, capacity_);
    }
    many_ = many;
    capacity_ = capacity;
}

void CompactLines::Take(CompactLines& other) noexcept {
    if (other.InPlace()) {
        one_ = std::move(other.one_);
    } else {
        one_.~CompactText();
        many_ = std::exchange(other.many_, nullptr);
        capacity_ = std::exchange(other.capacity_, 1);
        new (&other.one_) CompactText();
    }
    size_ = std::exchange(other.size_, 0);
}

bool operator==(const CompactLines& left, const Lines& right) {
    return std::ranges::equal(left, right, [](TextView a, TextView b) { return a == b; });
}

CompactText CompactTextPool::Share(TextView text) {
    if (text.size() <= CompactText::kInline) return text;
    // The titles of a return give the same texts one after another, a field's the same size each time.
    CompactText& recent = recent_[text.size() % recent_.size()];
    if (std::ranges::equal(recent.view(), text)) return recent;
    if (const auto found = texts_.find(text); found != texts_.end()) return recent = *found;
    // A full pool still answers, but with a text in a block of its own that later calls do not
    // find.
    if (texts_.size() >= kLimit) return text;
    return recent = *texts_.insert(CompactText(text)).first;
}

CompactText CompactTextPool::NewBlanks(std::size_t size) {
    // Indexed by size, so the sizes skipped over hold empty texts; Blanks therefore checks the
    // size of what it finds.
    if (size >= blanks_.size()) blanks_.resize(size + 1);
    blanks_[size] = Text(size, u' ');
    return blanks_[size];
}

}  // namespace pelmo
