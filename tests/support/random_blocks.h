#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace marvok::testing {

// `count` blocks of one to six pieces drawn at random from `pieces`, each
// handed to `each` until it answers false.
template <typename Each>
void For_Random_Blocks(const std::vector<std::string>& pieces, uint32_t seed, int count, Each each) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(1, 6);
    for (int n = 0; n < count; ++n) {
        std::string block;
        for (int k = length(random); k > 0; --k) block += pieces[piece(random)];
        if (!each(block)) return;
    }
}

}  // namespace marvok::testing
