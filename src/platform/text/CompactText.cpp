#include "platform/text/CompactText.h"

#include <algorithm>
#include <new>

namespace pelmo {

void CompactText::Assign(TextView text) {
    if (text.size() <= kInline) {
        slots_.chars[0] = static_cast<char16_t>(text.size() << 1 | 1);
        std::copy(text.begin(), text.end(), slots_.chars + 1);
        return;
    }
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
    if (last_ == text) return last_;  // as the titles of a return often give one after another
    if (const auto found = texts_.find(text); found != texts_.end()) return last_ = *found;
    if (texts_.size() >= kLimit) return text;
    return last_ = *texts_.insert(CompactText(text)).first;
}

}  // namespace pelmo
