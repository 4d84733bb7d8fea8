#pragma once
// Where the tools, tool tables, the bin and the x-ray parts rest and stand, as local positions
// under the treatment page's root object "Game".
//
// Start positions of the tools are captured when each tool component first starts (the
// setters); they live for the whole run, so a position captured in one level is still there
// when the next level starts. All toothbrushes share one slot. The other rows are fixed.
// Lookups match object names exactly (case-sensitive); any other name gives (0, 0, 0).

#include <string_view>

#include "engine/core/Math.h"

namespace game::treatment {

class PositionHolder {
  public:
    // --- capture (called by the tool components when they start) ---
    static void SetBrushposition(engine::Vector3 position);
    static void SetZondPosition(engine::Vector3 position);
    static void SetPincetPosition(engine::Vector3 position);
    static void SetBormachinePosition(engine::Vector3 position);
    static void SetLaserStartPosition(engine::Vector3 position);
    static void SetPlombaToolStartPosition(engine::Vector3 position);
    static void SetWaterToolStartPosition(engine::Vector3 position);
    static void SetAirToolStartPosition(engine::Vector3 position);
    static void SetKnifeToolStartPosition(engine::Vector3 position);
    static void SetSprayToolStartPosition(engine::Vector3 position);
    static void SetSyringeToolStartPosition(engine::Vector3 position);
    static void SetTamponToolStartPosition(engine::Vector3 position);
    static void SetDentClipToolStartPosition(engine::Vector3 position);
    static void SetCreamTubeToolStartPosition(engine::Vector3 position);
    static void SetPolishingMachineToolStartPosition(engine::Vector3 position);
    static void SetStoneToolStartPosition(engine::Vector3 position);
    static void SetUltravioletToolStartPosition(engine::Vector3 position);
    static void SetXRayScreenToolStartPosition(engine::Vector3 position);

    // --- lookups ---
    // A tool's captured start position by the tool object's name (where a released tool
    // goes home).
    static engine::Vector3 GetPositionByName(std::string_view name);
    // Where a table, the bin, the x-ray parts or the water-and-air panel rest off screen
    // (isStartPosition) or stand during play. "Xray" rests at the x-ray screen's start slot.
    static engine::Vector3 GetGameObjectPositions(std::string_view name, bool isStartPosition);
    // Where the x-ray machine waits while its screen is in use.
    static engine::Vector3 GetXrayWaitPosition();

    // Back to the values before anything was captured, as at the start of a run.
    static void Reset();

  private:
    static engine::Vector3 _toothbrushStartPosition;
    static engine::Vector3 _zondStartPosition;
    static engine::Vector3 _pincetStartPosition;
    static engine::Vector3 _bormachineStartPosition;
    static engine::Vector3 _laserStartPosition;
    static engine::Vector3 _plombaToolStartPosition;
    static engine::Vector3 _waterPointStartPosition;
    static engine::Vector3 _airPointStartPosition;
    static engine::Vector3 _knifeStartPosition;
    static engine::Vector3 _sprayStartPosition;
    static engine::Vector3 _syringeStartPosition;
    static engine::Vector3 _tamponStartPosition;
    static engine::Vector3 _dentClipStartPosition;
    static engine::Vector3 _creamTubeStartPosition;
    static engine::Vector3 _polishingMachineStartPosition;
    static engine::Vector3 _stoneToolStartPosition;
    static engine::Vector3 _ultravioletStatrtPosition;
    static engine::Vector3 _xRayScreenStartPosition;

    static constexpr engine::Vector3 _bottomStartPosition{0, -12, 0};
    static constexpr engine::Vector3 _topStartPosition{0, 6, -0.2f};
    static constexpr engine::Vector3 _leftStartPosition{-9, -1.5f, 0};
    static constexpr engine::Vector3 _binGamePosition{-3, -1.5f, 0};
    static constexpr engine::Vector3 _rightGamePosition{-2.15f, 1.5f, 0};
    static constexpr engine::Vector3 _bottonGamePosition{-0.1f, -3.8f, 0};
    static constexpr engine::Vector3 _xRayGamePosition{1, 2, 0};
    static constexpr engine::Vector3 _xRayScreenGamePosition{-0.15f, 2.6f, -0.2f};
    static constexpr engine::Vector3 _xRayWaitPosition{4, 5.5f, -0.6f};
    static constexpr engine::Vector3 _waterAndAirStartPosition{10, 0, 0};
    static constexpr engine::Vector3 _xRayScreenInitialStartPosition{1, 9, 0};
};

}  // namespace game::treatment
