/*
 * Fills a queue with four animals and checks two things: each is in it once, in an order taken
 * from the shared random source, and healing sends one of them to the back. Every test seeds that
 * shared source before Init, because the order depends on it. The healing cases copy the queue
 * first and work out the expected result from the copy.
 */
#include "game/core/PlayerManager.h"

#include <algorithm>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace {

using game::core::PlayerManager;
using Animal = game::core::IPlayerManager::AnimalTypes;
using ::testing::ElementsAreArray;
using ::testing::UnorderedElementsAre;

// Works on its own copy of the queue. The animal must be in it, since erasing at the end iterator
// is undefined.
std::vector<Animal> Without(std::vector<Animal> q, Animal a) {
    q.erase(std::find(q.begin(), q.end(), a));
    return q;
}

TEST(PlayerManagerTest, InitFillsTheQueueWithEachAnimalOnce) {
    for (uint64_t seed : {1u, 2u, 3u, 99u}) {
        engine::Random::Shared().Seed(seed);
        PlayerManager pm;
        pm.Init();
        EXPECT_TRUE(pm.IsInited());
        EXPECT_THAT(pm.GetAnimals(), UnorderedElementsAre(Animal::CROCODILE, Animal::LION,
                                                          Animal::GIPPO, Animal::GORILLA));
    }
}

TEST(PlayerManagerTest, TheQueueOrderVariesWithTheRandomSource) {
    std::set<std::vector<Animal>> orders;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Random::Shared().Seed(seed);
        PlayerManager pm;
        pm.Init();
        orders.insert(pm.GetAnimals());
    }
    // The set drops repeated orders, so the 40 seeds may collide often and still pass.
    EXPECT_GT(orders.size(), 6u);  // of 24 possible orders
}

struct HealCase {
    std::optional<Animal> chosen;  // none: no choice before healing
};

class HealAnimal : public ::testing::TestWithParam<HealCase> {};

TEST_P(HealAnimal, MovesTheChosenAnimalToTheEndAndKeepsTheOthersInOrder) {
    engine::Random::Shared().Seed(5);
    PlayerManager pm;
    pm.Init();
    const std::vector<Animal> before = pm.GetAnimals();
    // With no choice made beforehand, the crocodile is the one healed.
    Animal expected = Animal::CROCODILE;
    if (GetParam().chosen) {
        pm.ChooseAnimal(*GetParam().chosen);
        expected = *GetParam().chosen;
    }
    pm.HealAnimal();
    std::vector<Animal> want = Without(before, expected);
    want.push_back(expected);
    EXPECT_THAT(pm.GetAnimals(), ElementsAreArray(want));
    EXPECT_EQ(pm.animalToHeal, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, HealAnimal,
                         ::testing::Values(HealCase{Animal::GIPPO}, HealCase{Animal::CROCODILE},
                                           HealCase{Animal::LION}, HealCase{Animal::GORILLA},
                                           HealCase{std::nullopt}));

TEST(PlayerManagerTest, GetAnimalsIsTheQueueItselfAndRandomizeRefillsIt) {
    engine::Random::Shared().Seed(3);
    PlayerManager pm;
    pm.Init();
    auto& queue = pm.GetAnimals();
    // Removing through the reference shortens the manager's own queue to three. A refill that only
    // appended would then give seven entries and fail the match below.
    queue.pop_back();
    EXPECT_EQ(pm.GetAnimals().size(), 3u);
    pm.RandomizeQueue();
    EXPECT_THAT(pm.GetAnimals(), UnorderedElementsAre(Animal::CROCODILE, Animal::LION,
                                                      Animal::GIPPO, Animal::GORILLA));
}

}  // namespace
