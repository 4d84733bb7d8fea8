// The waiting room's record of healed patients: the best stars per animal, kept across a
// restart, each animal under its own key.

#include "game/services/PatientRecords.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TestWorld.h"
#include "engine/prefs/PrefsStore.h"

namespace {

using game::services::PatientRecords;
using Animal = PatientRecords::AnimalTypes;
using Scene = PatientRecords::GameScene;

// Checks the star records against a real preference store in a throw-away folder, then the mapping
// from scenes to animals. The first test opens a store, installs it for PlayerPrefs and closes it
// again, so what the second store reads must have come from disk. PlayerPrefs is handed a pointer
// to a local store, so it is uninstalled before each block ends.
TEST(PatientRecords, KeepsTheBestStarsPerAnimalAfterARestart) {
    std::filesystem::path dir = testing_support::MakeTempDir("patient-records");
    {
        engine::PrefsStore store(dir);
        engine::PlayerPrefs::Install(&store);
        for (Animal a : {Animal::CROCODILE, Animal::LION, Animal::GIPPO, Animal::GORILLA})
            EXPECT_EQ(PatientRecords::BestStars(a), 0) << "never healed";
        PatientRecords::RecordStars(Animal::GIPPO, 2);
        PatientRecords::RecordStars(Animal::GIPPO, 1);  // a worse round keeps the best
        PatientRecords::RecordStars(Animal::LION, 0);   // ran out: nothing to wear
        // Zero stars write nothing at all, so an animal that was treated without success looks the
        // same as one never treated.
        EXPECT_FALSE(store.HasKey(PatientRecords::KeyOf(Animal::LION)));
        engine::PlayerPrefs::Install(nullptr);
    }
    {
        engine::PrefsStore store(dir);
        engine::PlayerPrefs::Install(&store);
        EXPECT_EQ(PatientRecords::BestStars(Animal::GIPPO), 2);
        // The default of -1 tells a missing key from a stored value.
        EXPECT_EQ(store.GetInt("stars_GIPPO", -1), 2);
        EXPECT_EQ(PatientRecords::BestStars(Animal::CROCODILE), 0);
        EXPECT_FALSE(store.HasKey("GIPPO")) << "the rewarded-ad lock keeps its own key";
        PatientRecords::RecordStars(Animal::GIPPO, 3);
        EXPECT_EQ(PatientRecords::BestStars(Animal::GIPPO), 3);
        // Written past RecordStars, which leaves the limit to the reading side: BestStars turns
        // the 9 into 3.
        store.SetInt("stars_GORILLA", 9);  // a damaged value still shows a sensible badge
        EXPECT_EQ(PatientRecords::BestStars(Animal::GORILLA), 3);
        engine::PlayerPrefs::Install(nullptr);
    }
    std::filesystem::remove_all(dir);
}

TEST(PatientRecords, EachLevelSceneHasItsPatient) {
    struct Case {
        Scene scene;
        bool patient;
        Animal animal;
    };
    const Case cases[] = {{Scene::CROCODILE_SCENE, true, Animal::CROCODILE},
                          {Scene::LION_SCENE, true, Animal::LION},
                          {Scene::HIPPO_SCENE, true, Animal::GIPPO},
                          {Scene::GORILLA_SCENE, true, Animal::GORILLA},
                          {Scene::_1_CHOOSE_LEVEL, false, Animal::CROCODILE},
                          {Scene::_0_MAIN_MENU, false, Animal::CROCODILE}};
    for (const Case& c : cases) {
        Animal found = Animal::CROCODILE;
        EXPECT_EQ(PatientRecords::AnimalOf(c.scene, found), c.patient);
        // The animal is compared only where a patient is expected; in the two menu rows it merely
        // fills the column.
        if (c.patient) {
            EXPECT_EQ(found, c.animal);
        }
    }
}

}  // namespace
