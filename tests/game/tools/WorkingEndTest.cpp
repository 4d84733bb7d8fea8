// Every tool of every scene in the build works where its picture shows it working: the
// art marks the working end (an element with id "working-end" whose centre is the working
// point), the tool's working collider sits on that mark at rest and in hand, a press on any
// part of the picture picks the tool up, and held with the mark over its spot the tool works.

#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ToolTestSupport.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameSceneManager.h"
#include "game/tools/AirToolComponent.h"
#include "game/tools/BorMachineComponent.h"
#include "game/tools/BrecketComponent.h"
#include "game/tools/BrushComponent.h"
#include "game/tools/DentClipComponent.h"
#include "game/tools/DragHandler.h"
#include "game/tools/GelTubeComponent.h"
#include "game/tools/KnifeComponent.h"
#include "game/tools/LaserComponent.h"
#include "game/tools/PincetComponent.h"
#include "game/tools/PlombaToolComponent.h"
#include "game/tools/PolishingToolComponent.h"
#include "game/tools/SprayComponent.h"
#include "game/tools/StoneCleanerComponent.h"
#include "game/tools/SyringeComponent.h"
#include "game/tools/TeethComponent.h"
#include "game/tools/ToothTypeComponent.h"
#include "game/tools/UltravioletComponent.h"
#include "game/tools/ZondComponent.h"

namespace tools_test {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using game::tools::DragHandler;

const std::filesystem::path kSource = DENTIST_SOURCE_DIR;

std::string ReadText(const std::filesystem::path& path) {
    auto text = engine::Assets::ReadText(path);
    return text ? *text : std::string();
}

// The working end marked in a sprite, in the sprite's own frame (scene units, centre pivot,
// y up), or nothing when the art has no mark.
struct SpriteMark {
    Vector2 size;  // of the picture, scene units
    std::optional<Vector2> end;
};

// The number in attribute `name` ("name=\"...\"") of the text from `from` on, or nothing.
std::optional<float> Attribute(const std::string& text, const std::string& name, size_t from,
                               size_t to = std::string::npos) {
    const std::string key = " " + name + "=\"";
    const size_t at = text.find(key, from);
    if (at == std::string::npos || (to != std::string::npos && at > to)) return std::nullopt;
    return std::stof(text.substr(at + key.size()));
}

SpriteMark ReadMark(const std::string& image) {
    const std::string svg = ReadText(kSource / "assets/sprites" / (image + ".svg"));
    SpriteMark mark;
    const size_t box = svg.find("viewBox=\"");
    if (box == std::string::npos) return mark;
    float x0 = 0, y0 = 0, w = 0, h = 0;
    std::istringstream(svg.substr(box + 9)) >> x0 >> y0 >> w >> h;
    mark.size = {w / 100, h / 100};
    const size_t tag = svg.find("id=\"working-end\"");
    if (tag == std::string::npos) return mark;
    const size_t begin = svg.rfind('<', tag), end = svg.find('>', tag);
    const auto cx = Attribute(svg, "cx", begin, end), cy = Attribute(svg, "cy", begin, end);
    if (!cx || !cy) return mark;
    mark.end = Vector2{(*cx - x0 - w / 2) / 100, (y0 + h / 2 - *cy) / 100};
    return mark;
}

// Scenes of the build list whose tools a finger picks up.
std::vector<std::string> ScenesWithTools() {
    std::vector<std::string> out;
    for (const auto& name : nlohmann::json::parse(ReadText(kSource / "assets/scenes/build.json"))) {
        const std::string text =
            ReadText(kSource / "assets/scenes" / (name.get<std::string>() + ".json"));
        if (text.find("DragHandler") != std::string::npos ||
            text.find("DragComponent") != std::string::npos)
            out.push_back(name.get<std::string>());
    }
    return out;
}

// Where each tool is put to work in a test: the phase it works in, its spot (a path under
// "Game"), what it reports and whether it works by a downward stroke.
struct Work {
    Phase phase;
    const char* spot;
    Disease report;
    bool stroke = false;
    const char* via = nullptr;     // touched with the working end first (the spoon's bottle)
    const char* thenTo = nullptr;  // where the work is taken after the spot (rubbish to the bin)
    bool onRelease = false;        // the work is done by letting go on the spot (the air nozzle)
};

const std::map<std::string, Work>& WorkOfTools() {
    static const std::map<std::string, Work> work = {
        {"Toothbrush_Gippo", {Phase::TOOTH_BRUSH, "LargeCharacter/Dirt", Disease::DIRT}},
        {"Ultraviolettool",
         {Phase::MAKE_TEETH_WHITE, "LargeCharacter/DirtForWhite", Disease::WHITING}},
        {"StoneTool", {Phase::CLEANING_STONES, "LargeCharacter/Stone", Disease::STONES}},
        {"XrayScreen", {Phase::RENTGEN, "XrayCharacter", Disease::PHLUS_SCAN}},
        {"Syringe",
         {Phase::INJECTION, "DetailTooth/ToothBackground/InjectTarget", Disease::SYRINGE}},
        {"Knife", {Phase::SCALPEL, "DetailTooth/ToothBackground/CutBox", Disease::CUTTING, true}},
        {"Tampon", {Phase::COTTON, "DetailTooth/ToothBackground/Pus", Disease::TAMPON_ACTION}},
        {"Spray", {Phase::SCAR_CURE, "DetailTooth/ToothBackground/CutBox", Disease::SCAR}},
        // The crocodile's.
        {"Toothbrush", {Phase::TOOTH_BRUSH, "LargeCharacter/Dirt", Disease::DIRT}},
        {"Pincet",
         {Phase::PINCET, "LargeCharacter/Rabbish", Disease::RABBISH, false, nullptr, "Bin"}},
        {"Zond", {Phase::ZOND, "LargeCharacter/CariesPart1", Disease::CARIES_PART_1}},
        {"AirToolDragger",
         {Phase::AIR, "LargeCharacter/AirPoint", Disease::AIR_TOOL, false, nullptr, nullptr, true}},
        {"Bormachine", {Phase::BORMACHINE, "LargeCharacter/CariesPart2", Disease::CARIES_PART_2}},
        {"PlombaTool",
         {Phase::GEL, "LargeCharacter/CariesPart3", Disease::CARIES_PART_3, false,
          "Table_Second/PlombaBottle"}},
        {"LaserTool", {Phase::LASER, "LargeCharacter/CariesPart4", Disease::CARIES_PART_4}},
        // The lion's.
        {"LION_SCENE/Pincet",
         {Phase::PINCET, "LargeCharacter/Head/Mouth/Open/Rabbish", Disease::RABBISH, false, nullptr,
          "Bin"}},
        {"Toothbrush_Lion",
         {Phase::TOOTH_BRUSH, "LargeCharacter/Head/Mouth/Open/Dirt", Disease::DIRT}},
        {"LION_SCENE/Syringe",
         {Phase::INJECTION, "LargeCharacter/Head/Mouth/Open/Targets/Target", Disease::SYRINGE}},
        {"DentClip",
         {Phase::DENT_CLIP, "LargeCharacter/Head/Mouth/Open/BadTeeth/BadTeeth",
          Disease::TEETH_PULLING}},
        {"GelBottle",
         {Phase::COVERING_CREAM, "LargeCharacter/Head/Mouth/Open/CrackPack/Crack",
          Disease::CRACK_CREAMING}},
        {"NewTooth",
         {Phase::SETTING_TOOTH, "LargeCharacter/Head/Mouth/Open/Dotted/NewTeeth",
          Disease::IMPLANT_SETTING}},
        {"PolishingMachine",
         {Phase::POLISHING, "LargeCharacter/Head/Mouth/Open/CrackPack/Crack", Disease::POLISHING}},
        // The gorilla's (its tweezers, lamp and stone cleaner are the ones above).
        {"Toothbrush_Gorilla", {Phase::TOOTH_BRUSH, "LargeCharacter/Dirt", Disease::DIRT}},
        {"Breckets",
         {Phase::BRECKETS_SET, "LargeCharacter/Head/Mouth/Open/Teeth/Up/BracketHolder",
          Disease::BRECKETS}},
    };
    return work;
}

class WorkingEndTest : public ToolTest, public ::testing::WithParamInterface<std::string> {
  protected:
    void SetUp() override {
        nlohmann::json scene =
            nlohmann::json::parse(ReadText(kSource / "assets/scenes" / (GetParam() + ".json")));
        const auto menu =
            nlohmann::json::parse(ReadText(kSource / "assets/scenes/_0_MAIN_MENU.json"));
        for (const auto& o : menu["objects"])
            if (o.value("name", "") == "Audio") scene["objects"].push_back(o);
        ASSERT_TRUE(world.LoadSceneFromJson(GetParam(), scene.dump(), GetParam() + ".json"));
        for (auto s :
             {Scene::CROCODILE_SCENE, Scene::LION_SCENE, Scene::HIPPO_SCENE, Scene::GORILLA_SCENE})
            if (game::treatment::Enumerators::SceneName(s) == GetParam())
                game::core::GameSceneManager::me_currentGameScene = s;
        world.CreateObject("RegistryDriver")->AddComponent<RegistryDriver>();
        world.Step();
        // No level runs here to fade the opening panel out: the interface stays out of the way.
        for (GameObject* canvas : world.FindAll("Canvas")) canvas->SetActive(false);
        for (GameObject* root : world.AllRoots()) Collect(root);
        ASSERT_FALSE(tools.empty()) << GetParam();
    }

    void Collect(GameObject* go) {
        if (go->GetComponent<DragHandler>()) tools.push_back(go);
        for (engine::Transform* c : go->transform()->children()) Collect(c->gameObject());
    }

    // The tool's picture: its own sprite, else the first child's (the tweezers draw their
    // open and closed halves on children).
    static engine::SpriteRenderer* Picture(GameObject* tool) {
        if (auto* own = tool->GetComponent<engine::SpriteRenderer>()) return own;
        return tool->GetComponentInChildren<engine::SpriteRenderer>(true);
    }

    // The collider the tool works with: the nearest trigger collider below the tool (its
    // working part, however deep), else the tool's own.
    static engine::Collider2D* WorkingCollider(GameObject* tool) {
        std::vector<engine::Transform*> level = tool->transform()->children();
        while (!level.empty()) {
            std::vector<engine::Transform*> next;
            for (engine::Transform* c : level) {
                auto* col = c->gameObject()->GetComponent<engine::Collider2D>();
                if (col && col->isTrigger()) return col;
                for (engine::Transform* g : c->children()) next.push_back(g);
            }
            level = std::move(next);
        }
        return tool->GetComponent<engine::Collider2D>();
    }
    static Vector3 CentreOf(engine::Collider2D* c) {
        const Vector2 o = c->offset();
        return c->transform()->TransformPoint(Vector3{o.x, o.y, 0});
    }
    // A point of the tool's picture (in the picture's own frame) in the scene.
    static Vector3 MarkOf(GameObject* tool, Vector2 local) {
        return Picture(tool)->transform()->TransformPoint(Vector3{local.x, local.y, 0});
    }
    static std::string Label(GameObject* tool) { return tool->path(); }
    static Vector3 MarkOn(GameObject* tool, Vector2 local) {
        return MarkOf(Picture(tool)->gameObject(), local);
    }

    // Puts a tool at rest on open floor beside the patient, away from every other collider.
    void Park(GameObject* tool) {
        const Vector3 p = tool->transform()->position();
        home.try_emplace(tool, p);
        tool->transform()->SetPosition(Vector3{-5.5f, 0, p.z});
        Frames(1);
    }
    // Lets go and waits until the tool is home; one that stays where it was let go (the
    // x-ray screen) is put back by hand, out of the next tool's way.
    void LetGoAndWait(GameObject* tool, Vector2 at) {
        Release(at);
        Frames(2);
        auto* drag = tool->GetComponent<DragHandler>();
        RunUntil([&] { return drag->canDrag(); }, 300);
        tool->transform()->SetPosition(home.at(tool));
        Frames(1);
    }

    // The level's hand-over: the tool's working part may work from now on.
    static void MakeUsable(GameObject* tool) {
        using namespace game::tools;
        if (auto* c = tool->GetComponentInChildren<BrushComponent>(true)) c->IsUsable = true;
        if (auto* c = tool->GetComponentInChildren<UltravioletComponent>(true)) c->IsUsable = true;
        if (auto* c = tool->GetComponentInChildren<StoneCleanerComponent>(true)) c->IsUsable = true;
        if (auto* c = tool->GetComponentInChildren<SyringeComponent>(true)) c->IsUsable = true;
        if (auto* c = tool->GetComponentInChildren<KnifeComponent>(true)) c->IsUsable = true;
        if (auto* c = tool->GetComponentInChildren<SprayComponent>(true)) c->IsUsable = true;
        if (auto* c = tool->GetComponentInChildren<PincetComponent>(true)) c->IsUsable = true;
        if (auto* c = tool->GetComponentInChildren<ZondComponent>(true)) c->IsUsable = true;
        if (auto* c = tool->GetComponentInChildren<AirToolComponent>(true)) c->IsUsable = true;
        if (auto* c = tool->GetComponentInChildren<BorMachineComponent>(true)) c->IsUsable = true;
        if (auto* c = tool->GetComponentInChildren<PlombaToolComponent>(true)) c->IsUsable = true;
        if (auto* c = tool->GetComponentInChildren<LaserComponent>(true)) c->IsUsable = true;
        if (auto* c = tool->GetComponentInChildren<DentClipComponent>(true)) c->IsUsable = true;
        if (auto* c = tool->GetComponentInChildren<GelTubeComponent>(true)) c->IsUsable = true;
        if (auto* c = tool->GetComponentInChildren<PolishingToolComponent>(true))
            c->IsUsable = true;
        if (auto* c = tool->GetComponentInChildren<TeethComponent>(true)) c->IsUsable = true;
        if (auto* c = tool->GetComponent<BrecketComponent>()) c->IsUsable = true;
    }

    std::vector<GameObject*> tools;
    std::map<GameObject*, Vector3> home;
};

TEST_P(WorkingEndTest, TheWorkingColliderSitsOnTheMarkedEndAtRestAndInHand) {
    for (GameObject* tool : tools) {
        SCOPED_TRACE(Label(tool));
        auto* sprite = Picture(tool);
        ASSERT_NE(sprite, nullptr);
        const SpriteMark mark = ReadMark(sprite->image());
        ASSERT_TRUE(mark.end) << sprite->image() << " marks no working end";
        engine::Collider2D* working = WorkingCollider(tool);
        ASSERT_NE(working, nullptr);

        Park(tool);
        Vector3 drawn = MarkOn(tool, *mark.end), works = CentreOf(working);
        EXPECT_NEAR(drawn.x, works.x, 0.06f) << "at rest";
        EXPECT_NEAR(drawn.y, works.y, 0.06f) << "at rest";

        const Vector3 at = tool->transform()->position();
        Press({at.x, at.y});
        Move({at.x + 0.5f, at.y + 0.5f});
        Frames(40);
        ASSERT_TRUE(tool->GetComponent<DragHandler>()->isHeld());
        drawn = MarkOn(tool, *mark.end);
        works = CentreOf(working);
        EXPECT_NEAR(drawn.x, works.x, 0.06f) << "in hand";
        EXPECT_NEAR(drawn.y, works.y, 0.06f) << "in hand";
        LetGoAndWait(tool, {at.x + 0.5f, at.y + 0.5f});
    }
}

TEST_P(WorkingEndTest, APressOnAnyPartOfThePicturePicksTheToolUp) {
    for (GameObject* tool : tools) {
        SCOPED_TRACE(Label(tool));
        ASSERT_NE(Picture(tool), nullptr);
        const SpriteMark mark = ReadMark(Picture(tool)->image());
        ASSERT_TRUE(mark.end);
        // The marked end, and a grid over the picture a little inside its edges.
        std::vector<Vector2> points{*mark.end};
        for (float fy : {-0.42f, -0.2f, 0.0f, 0.2f, 0.42f})
            for (float fx : {-0.3f, 0.0f, 0.3f})
                points.push_back({fx * mark.size.x, fy * mark.size.y});
        for (Vector2 local : points) {
            Park(tool);
            const Vector3 p = MarkOn(tool, local);
            Press({p.x, p.y});
            Frames(1);
            EXPECT_TRUE(tool->GetComponent<DragHandler>()->isHeld())
                << "pressed at (" << local.x << ", " << local.y << ") of the picture";
            LetGoAndWait(tool, {p.x, p.y});
        }
    }
}

TEST_P(WorkingEndTest, HeldWithTheMarkedEndOverItsSpotTheToolWorks) {
    const char* patients[] = {"LargeCharacter", "DetailTooth", "XrayCharacter"};
    for (GameObject* tool : tools) {
        SCOPED_TRACE(Label(tool));
        auto found = WorkOfTools().find(GetParam() + "/" + tool->name());
        if (found == WorkOfTools().end()) found = WorkOfTools().find(tool->name());
        if (found == WorkOfTools().end()) {
            ADD_FAILURE() << "a tool nobody put to work here";
            continue;
        }
        const Work& work = found->second;
        SetPhase(work.phase);
        for (const char* id : patients)
            if (GameObject* patient = Find(std::string("Game/") + id)) patient->SetActive(false);
        GameObject* spot = Find(std::string("Game/") + work.spot);
        ASSERT_NE(spot, nullptr) << work.spot;
        if (auto* tooth = tool->GetComponentInChildren<game::tools::TeethComponent>(true)) {
            // A new tooth goes into a free gap of its own kind.
            spot = nullptr;
            for (GameObject* gap : world.FindAll("NewTeeth", true)) {
                auto* kind = gap->GetComponent<game::tools::ToothTypeComponent>();
                if (kind && kind->typeOfTooth == tooth->typeOfTooth &&
                    gap->GetComponent<engine::Collider2D>()->enabled())
                    spot = gap;
                if (spot) break;
            }
            ASSERT_NE(spot, nullptr) << "no free gap of the tooth's kind";
        }
        for (engine::Transform* t = spot->transform(); t; t = t->parent())
            t->gameObject()->SetActive(true);
        // A place the tool before has taken for good (a bracket's holder) takes the next one.
        if (auto* place = spot->GetComponent<engine::Collider2D>()) place->SetEnabled(true);
        MakeUsable(tool);
        ASSERT_NE(Picture(tool), nullptr);
        const Vector2 mark = *ReadMark(Picture(tool)->image()).end;

        engine::Transform* panel = tool->transform()->parent();
        if (panel && panel->gameObject()->name() == "WaterAndAirTool") {
            // The nozzles hang from their panel, which the level slides in beside the mouth
            // and which bounds their reach: bring the panel to where the end reaches the spot.
            const Vector3 gap = spot->transform()->position() - MarkOf(tool, mark);
            panel->SetPosition(panel->position() + Vector3{gap.x, gap.y, 0});
            home.try_emplace(tool, tool->transform()->position());
            Frames(1);
        } else {
            Park(tool);
        }
        const Vector3 at = tool->transform()->position();
        Press({at.x, at.y});
        Frames(20);
        // Where the marked end sits from the finger while the tool is held.
        const Vector3 reach = MarkOn(tool, mark) - tool->transform()->position();
        const Vector3 target = spot->transform()->position();
        const Vector2 finger{target.x - reach.x, target.y - reach.y};
        const auto fingerOver = [&](const char* path) {
            GameObject* at = Find(std::string("Game/") + path);
            EXPECT_NE(at, nullptr) << path;
            const Vector3 p = at ? at->transform()->position() : Vector3{};
            return Vector2{p.x - reach.x, p.y - reach.y};
        };
        const int before = gameplay->Count(work.report);
        if (work.via) {
            Move(fingerOver(work.via));
            Frames(30);
        }
        if (work.stroke) {
            // Down along the drawn cut, from above it to below it.
            for (int i = 0; i <= 24; ++i) {
                Move({finger.x, finger.y + 1.4f - 2.8f * static_cast<float>(i) / 24});
                Frames(2);
            }
            Frames(20);
        } else if (work.thenTo) {
            Move(finger);
            Frames(40);
            Move(fingerOver(work.thenTo));
            RunUntil([&] { return gameplay->Count(work.report) > before; }, 300);
        } else if (work.onRelease) {
            Move(finger);
            Frames(30);
            Release(finger);
            RunUntil([&] { return gameplay->Count(work.report) > before; }, 300);
        } else {
            Move(finger);
            RunUntil([&] { return gameplay->Count(work.report) > before; }, 300);
        }
        EXPECT_GT(gameplay->Count(work.report), before) << "nothing reported from " << work.spot;
        LetGoAndWait(tool, finger);
    }
}

INSTANTIATE_TEST_SUITE_P(BuildScenes, WorkingEndTest, ::testing::ValuesIn(ScenesWithTools()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace tools_test
