#include "platform/text/CompactText.h"

#include <algorithm>
#include <new>

namespace pelmo {

void CompactText::AssignBlock(TextView text) {
    if (text.size() > UINT32_MAX) throw std::bad_alloc();
    void* const memory = ::operator new(sizeof(Block) + text.size() * sizeof(char16_t));
    Block* const block = new (memory) Block{.users{1}, .size = static_cast<std::uint32_t>(text.size())};
    std::copy(text.begin(), text.end(), block->Characters());
    std::memcpy(slots_.chars, &block, sizeof block);
}

void CompactText::Release() noexcept {
    Block* const block = Heap();
    if (block == nullptr || block->users.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    block->~Block();
    ::operator delete(block);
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
    if (texts_.size() >= kLimit) return text;
    return recent = *texts_.insert(CompactText(text)).first;
}

CompactText CompactTextPool::NewBlanks(std::size_t size) {
    if (size >= blanks_.size()) blanks_.resize(size + 1);
    blanks_[size] = Text(size, u' ');
    return blanks_[size];
}

}  // namespace pelmo
