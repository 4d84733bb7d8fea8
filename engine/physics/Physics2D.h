#pragma once
// The 2D physics of one world, on Box2D: collider registration, trigger contacts after every
// fixed step, ray casts and point queries. Get it with world.Service<Physics2D>(); the static
// Raycast / OverlapPoint use the current world.
//
// Contacts. A pair of colliders is reported when at least one of the two is a trigger,
// whatever their bodies (colliders of one Rigidbody2D never pair up). After each fixed step
// every component of each collider's object (enabled or not; the object must be active) gets,
// with the other collider:
//   OnTriggerEnter2D on the first step the two overlap,
//   OnTriggerStay2D on every later step they still overlap,
//   OnTriggerExit2D on the step they stop overlapping, and on the first step after one of
//   them was switched off, its object deactivated or destroyed (other is then null for a
//   destroyed collider), or it was moved under another body (exit, then enter).
// Pairs are reported in the order their colliders were registered (the lower registration
// first), and for each pair the earlier collider's object first.
//
// Poses. Transform changes reach physics just before the next step and before every query;
// only colliders whose transform or a parent changed since are looked at (the colliders'
// transforms are watched, see Transform::Watch).
// Internally still colliders are static Box2D bodies and moved ones are promoted to
// zero-gravity, never-sleeping dynamic bodies (demoted again once they rest touching
// nothing); this never changes which contacts are reported.

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/physics/RaycastHit2D.h"

class b2World;
class b2Body;
class b2Fixture;

namespace engine {

class Collider2D;
class GameObject;
class Physics2DRecorder;
class Rigidbody2D;
class Transform;

class Physics2D : public WorldSystem {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    explicit Physics2D(World& world);
    ~Physics2D() override;
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // --- queries on the current world ---
    // The nearest collider along the ray (triggers included). A collider holding the origin
    // is hit at distance 0 with the normal against the direction; a zero direction only
    // tests the origin. Nothing hit: an empty result.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity);
    // A collider holding the point (the earliest registered), or null.
    static Collider2D* OverlapPoint(Vector2 point);

    // --- the same on this world ---
    RaycastHit2D CastRay(Vector2 origin, Vector2 direction, float distance = kInfinity);
    Collider2D* PointQuery(Vector2 point);
    // Every collider holding the point, in registration order (out is cleared first).
    void PointQueryAll(Vector2 point, std::vector<Collider2D*>& out);

    // One fixed step: push poses, step Box2D by 0.02 s, report contacts. The world calls it.
    void FixedStep() override;

    // Colliders taking part now; of them, those Box2D currently moves (for benchmarks).
    int colliderCount() const { return active_; }
    int movingBodyCount() const;
    // Every Box2D call from now on is told to r first (null: none, the default). Benchmarks
    // replay them on a bare Box2D world.
    void SetRecorder(Physics2DRecorder* r) { recorder_ = r; }

    // --- used by Collider2D and Rigidbody2D ---
    void Register(Collider2D* c);
    void Unregister(Collider2D* c);
    void Forget(Collider2D* c);  // c is being destroyed
    void ShapeChanged(Collider2D* c);
    // Colliders under go whose body changed are rebuilt.
    void RefreshAttachments(GameObject* go);
    bool ColliderContains(const Collider2D* c, Vector2 point);

  private:
    struct Proxy {
        Collider2D* collider = nullptr;
        const Transform* transform = nullptr;  // the collider's
        b2Body* body = nullptr;
        b2Fixture* fixture = nullptr;
        const Rigidbody2D* attached = nullptr;
        uint32_t serial = 0;
        uint64_t poseVersion = 0;
        Vector2 scale{};
        int stillSteps = 0;
        bool shapeDirty = false;
        bool poseCheck = false;  // its transform or a parent changed: compare the pose
        bool moving = false;     // a dynamic Box2D body
    };
    struct Pair {
        uint64_t key;   // lower serial << 32 | higher serial
        Collider2D* a;  // lower serial
        Collider2D* b;
        int touchingContacts;
        bool touching;  // as last reported
    };
    enum class ContactKind : uint8_t { Enter, Stay, Exit };
    struct ContactEvent {
        ContactKind kind;
        Collider2D* a;
        Collider2D* b;
    };
    class Listener;

    void SyncPoses(bool stepping);
    // Marks the registered colliders at and below t for a pose check.
    void MarkMoved(const Transform* t);
    int IdOf(const Proxy& p) const { return static_cast<int>(&p - proxies_.data()); }
    void SetTransform(Proxy& p, Vector2 position, float angle);
    void RebuildFixture(Proxy& p, Vector3 scale);
    void SetMoving(Proxy& p, bool moving);
    bool Touching(const Proxy& p) const;
    bool OverlapsStillPartner(const Proxy& p);
    void ReportContacts();
    void Deliver(Collider2D* self, Collider2D* other, ContactKind kind);
    void OnHierarchyChanged(GameObject* go);
    Pair* FindPair(uint64_t key);
    void ContactBegan(b2Fixture* a, b2Fixture* b);
    void ContactEnded(b2Fixture* a, b2Fixture* b);
    bool ShouldPair(b2Fixture* a, b2Fixture* b) const;
    const Proxy* ProxyOf(b2Fixture* f) const;

    World& world_;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<b2World> b2_;
    std::vector<Proxy> proxies_;
    std::vector<int> freeProxies_;
    std::vector<Pair> pairs_;  // sorted by key
    std::vector<ContactEvent> events_;
    std::vector<Collider2D*> scratch_;
    std::vector<Transform*> moved_;
    Physics2DRecorder* recorder_ = nullptr;
    uint32_t nextSerial_ = 1;
    int active_ = 0;
};

}  // namespace engine
