/*
 * Reads keyframe tracks from settings and poses the objects under a root with them. Read checks
 * the keys up front, so Evaluate can count on each track having at least one and on their time
 * order. ClipTime folds a running time into the clip's length, and Apply evaluates the tracks at a
 * given time and writes the results to their objects. Found targets live in lists the caller owns,
 * so playing leaves the clip unchanged.
 */
#include "engine/media/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Settings.h"
#include "engine/media/SpriteRenderer.h"

namespace engine {

namespace {

struct PropertyName {
    const char* name;
    AnimationClip::Property property;
};
// The names a track's "property" may have. A new property needs a row here, a case in both
// ReadKeyValue and Apply, and a mention in Read's error text.
constexpr PropertyName kProperties[] = {
    {"position", AnimationClip::Property::Position},
    {"rotation", AnimationClip::Property::Rotation},
    {"scale", AnimationClip::Property::Scale},
    {"color", AnimationClip::Property::Color},
    {"alpha", AnimationClip::Property::Alpha},
    {"active", AnimationClip::Property::Active},
};

// Fills only the elements the property uses, such as three for a position and one for alpha; the
// others keep what the caller had in them.
void ReadKeyValue(const Settings& k, AnimationClip::Property p, float v[4]) {
    using P = AnimationClip::Property;
    bool ok = false;
    switch (p) {
        case P::Position:
        case P::Rotation:
        case P::Scale: {
            Vector3 x;
            ok = k.Get("value", x);
            v[0] = x.x, v[1] = x.y, v[2] = x.z;
            break;
        }
        case P::Color: {
            Color c;
            ok = k.Get("value", c);
            v[0] = c.r, v[1] = c.g, v[2] = c.b, v[3] = c.a;
            break;
        }
        case P::Alpha:
            ok = k.Get("value", v[0]);
            break;
        case P::Active: {
            bool b = false;
            ok = k.Get("value", b);
            // Stored as a number so that Evaluate can treat it like any other value; Apply splits
            // it at 0.5.
            v[0] = b ? 1.0f : 0.0f;
            break;
        }
    }
    if (!ok) k.Fail("a key needs a \"value\"", "value");
}

}  // namespace

AnimationClip AnimationClip::Read(const Settings& s) {
    AnimationClip clip;
    s.Get("loop", clip.loop_);
    for (const Settings& ts : s.Array("tracks")) {
        Track track;
        ts.Get("path", track.path);
        std::string prop;
        if (!ts.Get("property", prop)) ts.Fail("a track needs a \"property\"", "property");
        auto it = std::find_if(std::begin(kProperties), std::end(kProperties),
                               [&](const PropertyName& p) { return prop == p.name; });
        if (it == std::end(kProperties))
            ts.Fail("unknown property \"" + prop +
                        "\" (position, rotation, scale, color, alpha, active)",
                    "property");
        // Relies on Fail not returning, since an unknown name leaves the iterator at the end of
        // the table.
        track.property = it->property;
        std::string curve = track.property == Property::Active ? "step" : "linear";
        ts.Get("curve", curve);
        if (curve == "linear")
            track.curve = Curve::Linear;
        else if (curve == "smooth")
            track.curve = Curve::Smooth;
        else if (curve == "step")
            track.curve = Curve::Step;
        else
            ts.Fail("unknown curve \"" + curve + "\" (linear, smooth, step)", "curve");
        // Overrides whatever curve the settings name. Blending from 0 at one key to 1 at the next
        // would switch the object on halfway between them.
        if (track.property == Property::Active) track.curve = Curve::Step;
        for (const Settings& ks : ts.Array("keys")) {
            Key key;
            if (!ks.Get("t", key.time)) ks.Fail("a key needs a time \"t\"", "t");
            if (key.time < 0) ks.Fail("a key's time cannot be negative", "t");
            // Equal times are allowed and make a jump: with keys at 0, 1, 1 and 2, the value runs
            // up to the first key at 1 and goes on from the second.
            if (!track.keys.empty() && key.time < track.keys.back().time)
                ks.Fail("keys must be in time order", "t");
            ReadKeyValue(ks, track.property, key.v);
            track.keys.push_back(key);
        }
        if (track.keys.empty()) ts.Fail("a track needs keys", "keys");
        clip.length_ = std::max(clip.length_, track.keys.back().time);
        clip.tracks_.push_back(std::move(track));
    }
    float length = clip.length_;
    // A given length replaces the one found from the keys. With a last key at 2 and a length of 3,
    // the final pose is held for one second; a shorter length cuts the later keys off.
    if (s.Get("length", length)) {
        if (length < 0) s.Fail("a clip's length cannot be negative", "length");
        clip.length_ = length;
    }
    return clip;
}

// Before the first key and after the last, the nearest end's value is held, because a and b are
// then the same key.
void AnimationClip::Evaluate(const Track& track, float t, float out[4]) {
    const std::vector<Key>& keys = track.keys;
    const Key* a = &keys.front();
    const Key* b = a;
    if (t >= keys.back().time) {
        a = b = &keys.back();
    } else if (t > keys.front().time) {
        // Finds the first key later than t. As t lies strictly between the first and last times
        // here, that key exists and has one before it.
        auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                     [](float x, const Key& k) { return x < k.time; });
        b = &*next;
        a = &*(next - 1);
    }
    float u = 0;
    if (b != a && b->time > a->time) u = (t - a->time) / (b->time - a->time);
    // Holds the earlier key's value until the next key's time is reached.
    if (track.curve == Curve::Step) u = 0;
    // Eases in and out: 0.25 becomes about 0.156, while 0, 0.5 and 1 stay as they are.
    if (track.curve == Curve::Smooth) u = u * u * (3.0f - 2.0f * u);
    // Angles are blended as plain numbers, so a rotation from 350 to 10 degrees passes through 180
    // and does not take the short way.
    for (int i = 0; i < 4; ++i) out[i] = a->v[i] + (b->v[i] - a->v[i]) * u;
}

double AnimationClip::ClipTime(double stateTime) const {
    // Also keeps a zero length away from fmod.
    if (length_ <= 0) return 0;
    // With a length of 2, a state time of 5 gives 1 when looping and 2 when not. A looping clip is
    // back at 0 at exactly 2.
    if (loop_) return std::fmod(stateTime, static_cast<double>(length_));
    return std::min(stateTime, static_cast<double>(length_));
}

void AnimationClip::Apply(GameObject* root, double t, std::vector<Ref<GameObject>>& targets,
                          std::vector<bool>& reported) const {
    // Both lists run parallel to tracks_. Only the count is compared, so a caller that reuses them
    // for another clip or root must clear them first.
    if (targets.size() != tracks_.size()) {
        targets.assign(tracks_.size(), Ref<GameObject>());
        reported.assign(tracks_.size(), false);
    }
    for (size_t i = 0; i < tracks_.size(); ++i) {
        const Track& track = tracks_[i];
        GameObject* go = targets[i].get();
        // The path is looked up only while there is no live target, so an object that is missing
        // now is animated once it appears.
        if (!go) {
            if (track.path.empty()) {
                go = root;
            } else if (Transform* found = root->transform()->Find(track.path)) {
                go = found->gameObject();
            }
            if (!go) {
                // The search is repeated at each call, but the error is logged once per track.
                if (!reported[i])
                    Log::Error(Str(root->path(), " (Animator): no object \"", track.path,
                                   "\" to animate"));
                reported[i] = true;
                continue;
            }
            targets[i] = go;
        }
        float v[4];
        Evaluate(track, static_cast<float>(t), v);
        Transform* tr = go->transform();
        switch (track.property) {
            case Property::Position:
                tr->SetLocalPosition({v[0], v[1], v[2]});
                break;
            case Property::Rotation:
                tr->SetLocalEulerAngles({v[0], v[1], v[2]});
                break;
            case Property::Scale:
                tr->SetLocalScale({v[0], v[1], v[2]});
                break;
            case Property::Color:
            case Property::Alpha:
                // An object without a SpriteRenderer is passed over without an error.
                if (auto* sprite = go->GetComponent<SpriteRenderer>()) {
                    if (track.property == Property::Color)
                        sprite->SetColor({v[0], v[1], v[2], v[3]});
                    else
                        sprite->SetAlpha(v[0]);
                }
                break;
            case Property::Active:
                // Calls SetActive only on a change, not each time the clip is applied.
                if (go->activeSelf() != (v[0] >= 0.5f)) go->SetActive(v[0] >= 0.5f);
                break;
        }
    }
}

}  // namespace engine
