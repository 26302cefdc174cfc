#pragma once
// The faults a test plants in a framework's threads, handed to the
// framework when it is built (through the engine and the program's run when
// a test runs those). A run of the program plants none: both are null.

namespace vantrel {

class BlockChain;

struct ThreadFaults {
    // Called on the collect thread with the chain index before it collects
    // that chain's outputs (a test makes it fault).
    void (*before_collect)(int chain) = nullptr;
    // Called on a chain thread twice per block with the framework's chain
    // (null on the processing road), the chain index and the point: 0 before
    // the input is taken, 1 after the chain has been prepared (a test makes
    // it fault or fail).
    void (*in_chain_block)(BlockChain* chain, int c, int point) = nullptr;
};

}  // namespace vantrel
