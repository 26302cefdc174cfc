/*
 * Lends blocks of floats from one allocation, singly or as runs of six. The in-use bytes decide
 * whether a slot is free; the free stack only suggests where to look first and may hold outdated
 * entries. Single claims pop that stack and then scan, while run claims and releases change the
 * bytes and leave the stack alone. Claims that cannot be served end in fail_claim, whose flag
 * outlives reset until take_claim_failure reads it.
 */
#include "engine/scratch_pool.h"

#include <algorithm>
#include <cstddef>

#include "engine/error_slot.h"

namespace vantrel {

ScratchPool::ScratchPool()
    : slots_(make_aligned_array<float>(
          static_cast<std::size_t>(kScratchSlotCount + kBigClaimSlots) * kScratchSlotFloats)) {
    free_stack_.fill(-1);
    ss_inuse_.fill(0);
    ss_last_freed_index_ = -1;
    fallback_ = slots_.get() + static_cast<int64_t>(kScratchSlotCount) * kScratchSlotFloats;
}

// Each slot is filled at most once in the pool's life, because reset leaves filled_ alone. A slot
// claimed again therefore still holds what its last user wrote.
void ScratchPool::fill_slots(int32_t first, int32_t count) {
    // filled_ has one bit per slot, fallback run included: 38 of its 64 bits are used.
    static_assert(kScratchSlotCount + kBigClaimSlots <= 64);
    for (int32_t i = std::max(first, 0);
         i < std::min(first + count, kScratchSlotCount + kBigClaimSlots); ++i) {
        const uint64_t bit = uint64_t{1} << i;
        if ((filled_ & bit) != 0) continue;
        filled_ |= bit;
        float* s = slots_.get() + static_cast<int64_t>(i) * kScratchSlotFloats;
        std::fill_n(s, kScratchSlotFloats, -1.0f);
    }
}

void ScratchPool::reset() {
    ss_last_freed_index_ = -1;
    ss_inuse_.fill(0);
    // Forgets fallback runs of the previous block, so a later releasebigf at the same first slot
    // is not mistaken for one of them.
    fallback_runs_ = 0;
}

// Several failures between two calls read as one.
bool ScratchPool::take_claim_failure() {
    const bool failed = claim_failed_ != 0;
    claim_failed_ = 0;
    return failed;
}

int32_t ScratchPool::index_of(const float* s) const {
    // Compared as addresses: the pointer may belong to another object.
    const auto base = reinterpret_cast<std::uintptr_t>(slots_.get());
    const auto p = reinterpret_cast<std::uintptr_t>(s);
    const std::uintptr_t slot_bytes =
        static_cast<std::uintptr_t>(kScratchSlotFloats) * sizeof(float);
    if (p < base) return -1;
    const std::uintptr_t offset = p - base;
    // Only the exact start of a slot is accepted; a pointer one float further in gives offset 4
    // and is refused.
    if (offset % slot_bytes != 0) return -1;
    const std::uintptr_t index = offset / slot_bytes;
    // The fallback area starts at index 32, so it is refused here too.
    if (index >= static_cast<std::uintptr_t>(kScratchSlotCount)) return -1;
    return static_cast<int32_t>(index);
}

float* ScratchPool::fail_claim() {
    claim_failed_ = 1;
    // Only the first failure writes the -1.0 fill; later ones return the area with whatever
    // earlier claimants left in it.
    fill_slots(kScratchSlotCount, kBigClaimSlots);
    return fallback_;
}

float* claim_ss(ScratchPool& pool) {
    int32_t found = -1;
    // Pop the last released slot. An entry whose slot a six-slot claim took
    // meanwhile is stale and dropped, so no slot goes out twice.
    while (found < 0 && pool.ss_last_freed_index_ >= 0) {
        // For example, slot 3 is released and then taken by a run starting at 0: the entry 3 is
        // popped here, found in use and skipped.
        const int32_t index = pool.free_stack_[static_cast<std::size_t>(pool.ss_last_freed_index_)];
        --pool.ss_last_freed_index_;
        if (index >= 0 && index < kScratchSlotCount &&
            !pool.ss_inuse_[static_cast<std::size_t>(index)]) {
            found = index;
        }
    }
    // Reached once the stack is empty, as after reset, so the first claims of a block go out in
    // the order 0, 1, 2.
    if (found < 0) {
        for (int32_t i = 0; i < kScratchSlotCount; ++i) {
            if (!pool.ss_inuse_[static_cast<std::size_t>(i)]) {
                found = i;
                break;
            }
        }
    }
    log_assert(found >= 0, "claim_ss: result != NULL");
    if (found < 0) return pool.fail_claim();
    pool.ss_inuse_[static_cast<std::size_t>(found)] = 1;
    return pool.slot(found);
}

int32_t release_ss(ScratchPool& pool, float* s) {
    // Tested before index_of, which would report the fallback pointer as an error.
    if (pool.is_fallback(s)) return pool.ss_last_freed_index_;
    const int32_t index = pool.index_of(s);
    log_assert(index >= 0, "release_ss: index >= 0 && ss[index] == s");
    if (index < 0) return pool.ss_last_freed_index_;
    const bool was_in_use = pool.ss_inuse_[static_cast<std::size_t>(index)] != 0;
    log_assert(was_in_use, "release_ss: ss_inuse[index]");
    // A slot that is not out is not pushed again.
    if (!was_in_use) return pool.ss_last_freed_index_;
    pool.ss_inuse_[static_cast<std::size_t>(index)] = 0;
    const bool room = pool.ss_last_freed_index_ + 1 < kScratchSlotCount;
    log_assert(room, "release_ss: ss_last_freed_index < max_ss");
    // Without room the slot stays free and is found by the scan instead.
    if (!room) return pool.ss_last_freed_index_;
    ++pool.ss_last_freed_index_;
    pool.free_stack_[static_cast<std::size_t>(pool.ss_last_freed_index_)] = index;
    return pool.ss_last_freed_index_;
}

float* claimbigf(ScratchPool& pool, int32_t first, int32_t count) {
    (void)count;
    log_assert(first >= 0 && first + kBigClaimSlots < kScratchSlotCount,
               "claimbigf: hard claiming out of pool size.");
    // The check above also refuses a run ending on slot 31; only a run that
    // really lies outside the slots is refused here.
    if (first < 0 || first + kBigClaimSlots > kScratchSlotCount) return pool.fail_claim();
    // The loop does not stop at the first busy slot, so each one is reported. No byte is set until
    // the whole run is known to be free.
    bool clash = false;
    for (int32_t i = first; i < first + kBigClaimSlots; ++i) {
        const bool busy = pool.ss_inuse_[static_cast<std::size_t>(i)] != 0;
        log_assert(!busy, "claimbigf: in use!");
        clash = clash || busy;
    }
    if (clash) {
        // Remembers the run by its first slot. Without this, the matching releasebigf would free
        // slots that belong to other claimants.
        pool.fallback_runs_ |= 1u << first;
        return pool.fail_claim();
    }
    for (int32_t i = first; i < first + kBigClaimSlots; ++i)
        pool.ss_inuse_[static_cast<std::size_t>(i)] = 1;
    // All six slots must be marked filled before the caller writes. Otherwise a later slot() call
    // on one of them would put -1.0 over the run's data, or over the guard.
    pool.fill_slots(first, kBigClaimSlots);
    float* run = pool.slot(first);
    // Callers may use the floats up to index 223,102; the guard sits at 223,103.
    run[kBigClaimFloats - 1] = kBigClaimGuard;
    return run;
}

void releasebigf(ScratchPool& pool, int32_t first, int32_t count) {
    (void)count;
    const bool inside = first >= 0 && first + kBigClaimSlots <= kScratchSlotCount;
    // Testing inside first keeps the shift within 0 to 26.
    if (inside && (pool.fallback_runs_ & (1u << first))) {
        // This run was served by the fallback area; nothing of the pool is out.
        pool.fallback_runs_ &= ~(1u << first);
        return;
    }
    // The guard can only be read where the run lies inside the slots.
    if (inside) {
        log_assert(pool.slot(first)[kBigClaimFloats - 1] == kBigClaimGuard,
                   "releasebigf: Data corrupted (0x4321)");
    }
    log_assert(first >= 0 && first + kBigClaimSlots < kScratchSlotCount,
               "releasebigf: hard releasing out of pool size.");
    if (!inside) return;
    // The slots are freed even if the guard check failed. They are not pushed on the stack, so
    // claim_ss reaches them through its scan, or through an entry left from before the run was
    // claimed.
    for (int32_t i = first; i < first + kBigClaimSlots; ++i) {
        log_assert(pool.ss_inuse_[static_cast<std::size_t>(i)] != 0, "releasebigf: not in use!");
        pool.ss_inuse_[static_cast<std::size_t>(i)] = 0;
    }
}

float* claim_ss_labelled(ScratchPool& pool, const char* label) {
    (void)label;
    return claim_ss(pool);
}

void release_ss_forward(ScratchPool& pool, float* s) { release_ss(pool, s); }

}  // namespace vantrel
