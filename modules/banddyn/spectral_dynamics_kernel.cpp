// The kernel family: the 144 members in their numbering (48 E + 16 D +
// 8 (1 - S) + 4 (1 - C) + 2 (1 - X) + (1 - R)), each the template with its
// switch values. With gass mode 1 the dynamic-release switch changes
// nothing, so both members of each such pair run the one routine with X off.
#include <array>
#include <utility>

#include "modules/banddyn/spectral_dynamics_kernel.h"

namespace vantrel {

// Inverse of `number()`: feedback is the multiple of 48, gass mode the multiple of 16 within it,
// and a set low bit turns its switch off. For 77 that gives e = 1, d = 4 % 3 = 1, then 13 = 8 + 4
// + 1, so s, c and r are off and x stays on. The range is not checked here.
KernelSwitches KernelSwitches::of_number(int32_t n) {
    KernelSwitches k;
    k.e = n / 48;
    k.d = (n / 16) % 3;
    k.s = ((n >> 3) & 1) == 0;
    k.c = ((n >> 2) & 1) == 0;
    k.x = ((n >> 1) & 1) == 0;
    k.r = (n & 1) == 0;
    return k;
}

namespace {

constexpr int32_t kMembers = 144;

// Decodes N as `of_number` does, but at compile time; the two must change together, or names and
// routines drift apart.
template <int32_t N>
void member(SpectralDynamicsState& state, const SpectralDynamicsSettings& settings,
            const BandDynamicsParams& params, const KernelArgs& a) {
    constexpr int E = N / 48;
    constexpr int D = (N / 16) % 3;
    constexpr bool S = ((N >> 3) & 1) == 0;
    constexpr bool C = ((N >> 2) & 1) == 0;
    // Members 16 and 18 thus both instantiate `kernel<0, 1, true, true, false, true>`.
    constexpr bool X = D != 1 && ((N >> 1) & 1) == 0;
    constexpr bool R = (N & 1) == 0;
    sdk::kernel<E, D, S, C, X, R>(state, settings, params, a);
}

// Pack expansion puts `member<I>` at index I, so the member number is the table index.
template <std::size_t... I>
constexpr std::array<KernelInstance, kMembers> member_table(std::index_sequence<I...>) {
    return {{&member<static_cast<int32_t>(I)>...}};
}

constexpr std::array<KernelInstance, kMembers> kTable =
    member_table(std::make_index_sequence<kMembers>{});

struct Names {
    std::array<std::array<char, 48>, kMembers> text{};
    Names() {
        // Value 2 is written as x, so member 143 ends in `_ex_dx_s0_c0_x0_r0`.
        static constexpr char kEd[3] = {'0', '1', 'x'};
        for (int32_t n = 0; n < kMembers; ++n) {
            // The name follows the number, so member 16 reads x1 although its routine runs with X
            // off.
            const KernelSwitches k = KernelSwitches::of_number(n);
            const char name[] = {'s', 'p', 'e',
                                 'c', 't', 'r',
                                 'a', 'l', '_',
                                 'd', 'y', 'n',
                                 'a', 'm', 'i',
                                 'c', 's', '_',
                                 'k', 'e', 'r',
                                 'n', 'e', 'l',
                                 '_', 'e', kEd[k.e],
                                 '_', 'd', kEd[k.d],
                                 '_', 's', k.s ? '1' : '0',
                                 '_', 'c', k.c ? '1' : '0',
                                 '_', 'x', k.x ? '1' : '0',
                                 '_', 'r', k.r ? '1' : '0',
                                 '\0'};
            static_assert(sizeof(name) <= 48);
            for (std::size_t i = 0; i < sizeof(name); ++i)
                text[static_cast<std::size_t>(n)][i] = name[i];
        }
    }
};

// Built on the first call; initialisation of a local static is thread-safe, and the texts then
// stay in place until the program ends.
const Names& names() {
    static const Names n;
    return n;
}

}  // namespace

// Null outside 0 .. 143.
KernelInstance kernel_instance(int32_t number) {
    if (number < 0 || number >= kMembers) return nullptr;
    return kTable[static_cast<std::size_t>(number)];
}

const char* kernel_instance_name(int32_t number) {
    if (number < 0 || number >= kMembers) return "";
    return names().text[static_cast<std::size_t>(number)].data();
}

}  // namespace vantrel
