#pragma once
// A ProcessingChain run over blocks in the chain's windowed form: chain 0's
// pre-chain and main chain on one block at a time (4096 frames, hop 2048
// at 44.1 kHz), its modules set up by the chain's configuration step for the
// test's settings and switch record, which a test may change between
// blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "chain/processing_chain.h"
#include "engine/config/configuration.h"
#include "settings/engine_settings.h"
#include "tests/support/fft_tables.h"
#include "engine/scratch_pool.h"
#include "engine/stream_format.h"
#include "engine/window_set.h"
#include "platform/fpu.h"
#include "tests/modules/level/chain_block.h"

namespace vantrel::chain_test {

inline constexpr int kN = 4096;
inline constexpr int kHop = 2048;
class ChainSlots : public ::testing::Test {
protected:
    void SetUp() override {
        enable_flush_to_zero();
        init_fft_specs();
        windows_ = std::make_unique<WindowSet>(1, 1, 0);
        format_.windows = windows_.get();
        format_.pool = &pool_;
        format_.set(12, kN, kN - kHop, 1.0f, 44100.0f, 0);
        block_.assign(8 * kChannelStride, 0.0f);
        out_a_.assign(8 * kChannelStride, 0.0f);
        out_b_.assign(8 * kChannelStride, 0.0f);
    }
    void TearDown() override { chain_.reset(); }
    void build_chain() {
        chain_ = std::make_unique<ProcessingChain>(test_fft_specs(), nullptr, &settings_);
    }
    // The chain's configuration step for the test's format and switches.
    void set_up_chain() {
        ChainSetup setup;
        setup.formats[0] = &format_;
        setup.switches = &config_;
        chain_->configure(setup);
    }
    // One block through the pre-chain and the main chain of chain c (0
    // unless given; its first block builds it), its modules set up first
    // (unless `set_up` is false) for the test's settings and switches, which
    // the test may change between blocks.
    void run_block(bool set_up = true, int c = 0) {
        if (set_up) set_up_chain();
        chain_->prepare_chain(c, slot_, &format_, 2, &config_);
        slot_ = (slot_ + 1) % kPipelineSlots;
        chain_->prechain(c, block_.data());
        chain_->main_chain(c, block_.data(), out_a_.data(), &use_a_, out_b_.data(), &use_b_);
        chain_->signal_stage(c, kPipelineFinished);
    }
    // Channels 0 and 1 of the block from an interleaved windowed block.
    void set_block(const float* x) {
        for (int i = 0; i < kN; ++i) {
            block_[i] = x[2 * i];
            block_[kChannelStride + i] = x[2 * i + 1];
        }
    }
    std::vector<float> interleaved_block() const {
        std::vector<float> y(2 * kN);
        for (int i = 0; i < kN; ++i) {
            y[2 * i] = block_[i];
            y[2 * i + 1] = block_[kChannelStride + i];
        }
        return y;
    }

    // A fresh chain, set up once, over `blocks` hops of an interleaved
    // stream, windowed; before block `change_at`, `change` rewrites the
    // settings, followed by a configuration step when `set_up_on_change`.
    // The blocks as they came out.
    std::vector<std::vector<float>> run_stream(const std::vector<float>& stream, int blocks,
                                               int change_at, const std::function<void()>& change,
                                               bool set_up_on_change) {
        build_chain();
        set_up_chain();
        slot_ = 0;
        std::vector<std::vector<float>> out;
        std::vector<float> x(2 * kN);
        for (int b = 0; b < blocks; ++b) {
            if (b == change_at && change) {
                change();
                if (set_up_on_change) set_up_chain();
            }
            std::copy_n(stream.begin() + 2 * static_cast<std::ptrdiff_t>(b) * kHop, 2 * kN,
                        x.begin());
            level_test::window_block(format_, x.data());
            set_block(x.data());
            run_block(false);
            out.push_back(interleaved_block());
        }
        return out;
    }

    ChainSettings settings_;
    ChainConfig config_;
    ScratchPool pool_;
    std::unique_ptr<WindowSet> windows_;
    StreamFormat format_;
    std::unique_ptr<ProcessingChain> chain_;
    std::vector<float> block_, out_a_, out_b_;
    uint8_t use_a_ = 0;
    uint8_t use_b_ = 0;
    int32_t slot_ = 0;
};

}  // namespace vantrel::chain_test
