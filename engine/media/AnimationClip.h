#pragma once
// One authored animation: tracks of keyframes on the local position, rotation (Euler
// degrees), scale, sprite colour or alpha, or active flag of the animated object or of an
// object below it (a child path such as "Head/Ears"). Between two keys a track moves linearly
// or smoothly (ease in and out); the active flag steps. Before the first key a track holds the
// first value, after the last key the last one. A looping clip wraps its time by its length.
//
// Scene files (inside an Animator state):
//   "length": 1.0, "loop": true,
//   "tracks": [ { "path": "Ears", "property": "rotation", "curve": "smooth",
//                 "keys": [ { "t": 0, "value": [0, 0, 0] }, { "t": 0.5, "value": [0, 0, 15] } ] },
//               { "property": "alpha", "keys": [ { "t": 0, "value": 1 }, { "t": 1, "value": 0 } ]
//               }, { "path": "Closed", "property": "active", "keys": [ { "t": 0.1, "value": true }
//               ] } ]
// "length" defaults to the last key's time.

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Settings;

class AnimationClip {
  public:
    enum class Property { Position, Rotation, Scale, Color, Alpha, Active };
    enum class Curve { Linear, Smooth, Step };
    struct Key {
        float time = 0;
        float v[4] = {};
    };
    struct Track {
        std::string path;  // empty: the animated object itself
        Property property = Property::Position;
        Curve curve = Curve::Linear;
        std::vector<Key> keys;  // by time
    };

    // Throws SceneError naming the file and the JSON path on a bad clip.
    static AnimationClip Read(const Settings& s);

    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<Track>& tracks() const { return tracks_; }

    // The track's value at time t (seconds into the clip, not wrapped).
    static void Evaluate(const Track& track, float t, float out[4]);
    // Writes every track's value at clip time t onto root and its children. targets caches
    // the objects found for the tracks (sized by this call); a path that names no object is
    // logged once and skipped.
    void Apply(GameObject* root, double t, std::vector<Ref<GameObject>>& targets,
               std::vector<bool>& reported) const;
    // Clip time of a state time: wrapped when looping, held at the end otherwise.
    double ClipTime(double stateTime) const;

  private:
    float length_ = 0;
    bool loop_ = false;
    std::vector<Track> tracks_;
};

}  // namespace engine
