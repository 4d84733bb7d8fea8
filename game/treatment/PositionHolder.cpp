/*
 * Stores one local position per tool in static slots and answers lookups by object name. A tool
 * component writes its slot through its setter, and GetPositionByName later reads that slot back.
 * GetGameObjectPositions answers mostly from fixed constants, but for N::XRAY at rest it reads the
 * x-ray screen's captured slot, so the two lookups share that state. A lookup made before the
 * matching setter has run gives the slot's initial value. Reset puts the captured slots back to
 * those values.
 */
#include "game/treatment/PositionHolder.h"

#include "game/treatment/NamesHolder.h"

namespace game::treatment {

using engine::Vector3;

// A slot that was never captured reads as (0, 0, 0), the same answer as for an unknown name, so
// callers cannot tell the two apart.
Vector3 PositionHolder::_toothbrushStartPosition{};
Vector3 PositionHolder::_zondStartPosition{};
Vector3 PositionHolder::_pincetStartPosition{};
Vector3 PositionHolder::_bormachineStartPosition{};
Vector3 PositionHolder::_laserStartPosition{};
Vector3 PositionHolder::_plombaToolStartPosition{};
Vector3 PositionHolder::_waterPointStartPosition{};
Vector3 PositionHolder::_airPointStartPosition{};
Vector3 PositionHolder::_knifeStartPosition{};
Vector3 PositionHolder::_sprayStartPosition{};
Vector3 PositionHolder::_syringeStartPosition{};
Vector3 PositionHolder::_tamponStartPosition{};
Vector3 PositionHolder::_dentClipStartPosition{};
Vector3 PositionHolder::_creamTubeStartPosition{};
Vector3 PositionHolder::_polishingMachineStartPosition{};
Vector3 PositionHolder::_stoneToolStartPosition{};
Vector3 PositionHolder::_ultravioletStatrtPosition{};
// Unlike the other slots this one starts at (1, 9, 0), because N::XRAY takes its rest position
// from it even when no screen has been captured. The source is a constexpr constant, so no
// initialisation order matters.
Vector3 PositionHolder::_xRayScreenStartPosition = PositionHolder::_xRayScreenInitialStartPosition;

// Overwrites without a check, like the other setters: the last capture wins, whichever of the four
// toothbrushes made it.
void PositionHolder::SetBrushposition(Vector3 p) {
    _toothbrushStartPosition = p;
}
void PositionHolder::SetZondPosition(Vector3 p) {
    _zondStartPosition = p;
}
void PositionHolder::SetPincetPosition(Vector3 p) {
    _pincetStartPosition = p;
}
void PositionHolder::SetBormachinePosition(Vector3 p) {
    _bormachineStartPosition = p;
}
void PositionHolder::SetLaserStartPosition(Vector3 p) {
    _laserStartPosition = p;
}
void PositionHolder::SetPlombaToolStartPosition(Vector3 p) {
    _plombaToolStartPosition = p;
}
void PositionHolder::SetWaterToolStartPosition(Vector3 p) {
    _waterPointStartPosition = p;
}
void PositionHolder::SetAirToolStartPosition(Vector3 p) {
    _airPointStartPosition = p;
}
void PositionHolder::SetKnifeToolStartPosition(Vector3 p) {
    _knifeStartPosition = p;
}
void PositionHolder::SetSprayToolStartPosition(Vector3 p) {
    _sprayStartPosition = p;
}
void PositionHolder::SetSyringeToolStartPosition(Vector3 p) {
    _syringeStartPosition = p;
}
void PositionHolder::SetTamponToolStartPosition(Vector3 p) {
    _tamponStartPosition = p;
}
// This slot is read back under N::FORCEPS, not under a name that resembles the setter's.
void PositionHolder::SetDentClipToolStartPosition(Vector3 p) {
    _dentClipStartPosition = p;
}
void PositionHolder::SetCreamTubeToolStartPosition(Vector3 p) {
    _creamTubeStartPosition = p;
}
void PositionHolder::SetPolishingMachineToolStartPosition(Vector3 p) {
    _polishingMachineStartPosition = p;
}
void PositionHolder::SetStoneToolStartPosition(Vector3 p) {
    _stoneToolStartPosition = p;
}
void PositionHolder::SetUltravioletToolStartPosition(Vector3 p) {
    _ultravioletStatrtPosition = p;
}
// Also moves the rest position that GetGameObjectPositions gives for N::XRAY.
void PositionHolder::SetXRayScreenToolStartPosition(Vector3 p) {
    _xRayScreenStartPosition = p;
}

// Compares the names one after another and returns a copy, so a caller cannot change a slot
// through the result.
Vector3 PositionHolder::GetPositionByName(std::string_view name) {
    using N = NamesHolder;
    if (name == N::TOOTHBRUSH || name == N::TOOTHBRUSH_GIPPO || name == N::TOOTHBRUSH_LION ||
        name == N::TOOTHBRUSH_GORILLA)
        return _toothbrushStartPosition;
    if (name == N::ZOND) return _zondStartPosition;
    if (name == N::PINCET) return _pincetStartPosition;
    if (name == N::BORMACHINE) return _bormachineStartPosition;
    if (name == N::LASER) return _laserStartPosition;
    if (name == N::PLOMBA) return _plombaToolStartPosition;
    // The water nozzle's dragger has no constant of its own.
    if (name == "WaterToolDragger") return _waterPointStartPosition;
    if (name == N::AIR) return _airPointStartPosition;
    if (name == N::KNIFE) return _knifeStartPosition;
    if (name == N::SPRAY) return _sprayStartPosition;
    if (name == N::SYRINGE) return _syringeStartPosition;
    // The swabs are dragged by their basket.
    if (name == "TamponBasket") return _tamponStartPosition;
    if (name == N::FORCEPS) return _dentClipStartPosition;
    if (name == N::CREAM) return _creamTubeStartPosition;
    if (name == N::POLISHING) return _polishingMachineStartPosition;
    if (name == N::STONES) return _stoneToolStartPosition;
    if (name == N::ULTRAVIOLET) return _ultravioletStatrtPosition;
    // N::X_RAY and N::XRAY are different constants; N::XRAY is not known to this lookup and falls
    // through to zero.
    if (name == N::X_RAY) return _xRayScreenStartPosition;
    return Vector3::zero();
}

Vector3 PositionHolder::GetGameObjectPositions(std::string_view name, bool isStartPosition) {
    using N = NamesHolder;
    // The four tables share one pair of places: they rest at (0, -12, 0) and stand at (-0.1, -3.8,
    // 0), a rise of 8.2 units.
    if (name == N::FIRST_TABLE || name == N::SECOND_TABLE || name == N::THIRD_TABLE ||
        name == N::FOURTH_TABLE)
        return isStartPosition ? _bottomStartPosition : _bottonGamePosition;
    // Both places have y = -1.5, so the bin moves purely sideways, from x = -9 to x = -3.
    if (name == N::BIN) return isStartPosition ? _leftStartPosition : _binGamePosition;
    // The machine rests where its screen was captured, so the two leave the view together.
    if (name == N::XRAY) return isStartPosition ? _xRayScreenStartPosition : _xRayGamePosition;
    // At rest this gives the fixed (0, 6, -0.2), whereas GetPositionByName gives the captured slot
    // for the same name; the two lookups are not interchangeable here.
    if (name == N::X_RAY) return isStartPosition ? _topStartPosition : _xRayScreenGamePosition;
    if (name == N::AIR_AND_WATER_TOOL_HOLDER)
        return isStartPosition ? _waterAndAirStartPosition : _rightGamePosition;
    return Vector3::zero();
}

Vector3 PositionHolder::GetXrayWaitPosition() {
    return _xRayWaitPosition;
}

void PositionHolder::Reset() {
    // A new tool slot has to be added to this list as well, or its captured position would survive
    // a Reset.
    for (Vector3* slot :
         {&_toothbrushStartPosition, &_zondStartPosition, &_pincetStartPosition,
          &_bormachineStartPosition, &_laserStartPosition, &_plombaToolStartPosition,
          &_waterPointStartPosition, &_airPointStartPosition, &_knifeStartPosition,
          &_sprayStartPosition, &_syringeStartPosition, &_tamponStartPosition,
          &_dentClipStartPosition, &_creamTubeStartPosition, &_polishingMachineStartPosition,
          &_stoneToolStartPosition, &_ultravioletStatrtPosition})
        *slot = Vector3::zero();
    // Kept out of the loop because its initial value is not zero.
    _xRayScreenStartPosition = _xRayScreenInitialStartPosition;
}

}  // namespace game::treatment
