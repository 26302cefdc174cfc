#pragma once
// The per-chain pool of scratch blocks. Each of its 32 slots holds a full
// planar audio block (8 channels of 4,608 samples) plus 320 spare floats.
// Modules of a chain take a slot for the length of a stage and give it back
// before the stage ends; the window builder takes six consecutive slots at
// once, with a guard value in the last word of the run. The pool is cleared
// at the start of every block, so nothing survives from one block to the next.
//
// Every check reports through `log_assert` and execution goes on. A claim the
// pool cannot serve (all slots taken, a six-slot run past the pool's end or
// over a slot in use) never returns null and never hands out a slot that is
// already out: it returns the pool's fallback area, a private run of six slots
// that is never one of the 32 slots, and raises the claim-failure flag. The
// block driver reads the flag with `take_claim_failure` once per block and
// drops that block's output when it is set (the fallback may have served
// several claimants at once, so its contents are not to be trusted).
// Releasing the fallback is accepted silently, the failure having been
// reported when it was claimed.
//
// Used by one chain thread (and its workers only in the stage drivers'
// pattern of claim, post, wait, release), so it takes no lock.

#include <array>
#include <cstdint>

#include "platform/memory.h"

namespace vantrel {

inline constexpr int32_t kScratchSlotCount = 32;
inline constexpr int32_t kScratchSlotFloats = 8 * 4608 + 320;  // 37,184
inline constexpr int32_t kBigClaimSlots = 6;
inline constexpr int32_t kBigClaimFloats = kBigClaimSlots * kScratchSlotFloats;  // 223,104
inline constexpr float kBigClaimGuard = 17185.0f;                                // 0x4321

class ScratchPool {
public:
    // Every slot reads -1.0 (each is filled when it is first handed out or
    // looked at, so a chain touches only the slots its blocks use), the free
    // stack holds -1, the in-use bytes are clear; stack top -1.
    ScratchPool();
    ScratchPool(const ScratchPool&) = delete;
    ScratchPool& operator=(const ScratchPool&) = delete;

    // Start of a block: every slot free, claims scan from slot 0 again. Slot
    // contents and stack entries stay as they are; the claim-failure flag is
    // kept for `take_claim_failure`.
    void reset();

    // True when a claim since the last call could not be served from the
    // slots and got the fallback area; clears the flag.
    bool take_claim_failure();

    // Start of slot `index` (0..31).
    float* slot(int32_t index) {
        if (((filled_ >> (index & 63)) & 1u) == 0) fill_slots(index, 1);
        return slots_.get() + static_cast<int64_t>(index) * kScratchSlotFloats;
    }
    bool in_use(int32_t index) const { return ss_inuse_[static_cast<std::size_t>(index)] != 0; }
    int32_t stack_top() const { return ss_last_freed_index_; }
    // True for the fallback area handed out by a claim that failed.
    bool is_fallback(const float* p) const { return p != nullptr && p == fallback_; }

private:
    friend float* claim_ss(ScratchPool& pool);
    friend int32_t release_ss(ScratchPool& pool, float* s);
    friend float* claimbigf(ScratchPool& pool, int32_t first, int32_t count);
    friend void releasebigf(ScratchPool& pool, int32_t first, int32_t count);

    // Slot index of a pointer into the slots, or -1 when it points elsewhere.
    int32_t index_of(const float* s) const;
    float* fail_claim();
    // Writes -1.0 over those of slots first .. first + count - 1 (the
    // fallback run's six included) that have not been filled yet.
    void fill_slots(int32_t first, int32_t count);

    AlignedArray<float> slots_;                          // 32 slots, then the fallback run
    std::array<int32_t, kScratchSlotCount> free_stack_;  // indices of released slots
    std::array<uint8_t, kScratchSlotCount> ss_inuse_;    // 1 while handed out
    int32_t ss_last_freed_index_ = -1;                   // stack top; -1 = empty
    float* fallback_ = nullptr;                          // six slots after the 32
    uint32_t fallback_runs_ = 0;  // first slots of runs served by the fallback
    uint8_t claim_failed_ = 0;
    uint64_t filled_ = 0;  // bit i: slot i holds its -1.0 fill (or what was written since)
};

// Hands out one slot: the last one released, else the first free one found by
// a scan from slot 0. All 32 taken: reports "claim_ss: result != NULL" and
// returns the fallback area.
float* claim_ss(ScratchPool& pool);

// Takes one slot back and returns the new stack top. A pointer that is not the
// start of a slot, or a slot that is not out, is reported and changes nothing.
int32_t release_ss(ScratchPool& pool, float* s);

// Hands out the six slots first..first+5 and writes the guard value into the
// last float of the run. `count` is not used (callers pass 6).
float* claimbigf(ScratchPool& pool, int32_t first, int32_t count);

// Takes the six slots back, checking the guard value first.
void releasebigf(ScratchPool& pool, int32_t first, int32_t count);

// `claim_ss` with a descriptive label ("incoming", "DIFF_MUS", ...), which is
// ignored.
float* claim_ss_labelled(ScratchPool& pool, const char* label);

// Forwards to `release_ss`.
void release_ss_forward(ScratchPool& pool, float* s);

// One labelled slot for the length of a scope: claimed when made, released
// when the scope ends.
class ScopedSlot {
public:
    ScopedSlot(ScratchPool& pool, const char* label)
        : pool_(pool), slot_(claim_ss_labelled(pool, label)) {}
    ~ScopedSlot() {
        if (slot_ != nullptr) release_ss(pool_, slot_);
    }
    ScopedSlot(const ScopedSlot&) = delete;
    ScopedSlot& operator=(const ScopedSlot&) = delete;
    float* get() const { return slot_; }

private:
    ScratchPool& pool_;
    float* slot_;
};

}  // namespace vantrel
