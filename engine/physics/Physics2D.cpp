/*
 * Mirrors each registered collider as a Box2D body with at most one sensor fixture and turns
 * Box2D's contacts into trigger callbacks. FixedStep copies changed transforms into Box2D, steps
 * it, then reports; during the step the listener only updates the sorted pairs_ list, which
 * ReportContacts compares with the previous step. Queries copy the changed transforms first as
 * well, so they see objects where they are now. Bodies are static at rest and dynamic for a while
 * after moving, because Box2D makes no contact between two static bodies. An attached recorder is
 * told of each Box2D operation just before it happens.
 */
#include "engine/physics/Physics2D.h"
#include "engine/core/ErrorBoundary.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2DRecorder.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
// Seconds per Box2D step, so the 25 rest steps below make half a second of simulated time.
constexpr float kStep = 0.02f;
// A moved collider that has rested this many steps goes back to being a static body.
constexpr int kSettleSteps = 25;
// Rays of "unlimited" length stop here: far beyond any scene.
constexpr float kLongestRay = 1e4f;

// Sums the versions up the parent chain, so a change in any ancestor shows in the total. The + 1
// counts each level even at version 0 and keeps the result above 0 for a real transform, which
// lets 0 stand for "recompute".
uint64_t ChainVersion(const Transform* t) {
    uint64_t v = 0;
    for (; t; t = t->parent()) v += t->version() + 1;
    return v;
}

// The z angle of the scene rotation, as rotation().eulerAngles().z * Deg2Rad gives it, the
// same operations in the same order but without the other two angles.
float AngleOf(const Transform* t) {
    // Near a pitch of 90 degrees the usual formula loses its meaning, so the second branch takes
    // the angle from other terms. A plain quarter turn about z has q.z = q.w = 0.707, which gives
    // atan2(1, 0), or 90 degrees.
    const Quaternion q = t->rotation();
    const float sx = Mathf::Clamp(-(2 * (q.y * q.z - q.w * q.x)), -1.0f, 1.0f);
    float ez;
    if (std::fabs(sx) < 0.99999f)
        ez = std::atan2(2 * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z));
    else
        ez = std::atan2(-(2 * (q.x * q.y - q.w * q.z)), 1 - 2 * (q.y * q.y + q.z * q.z));
    return Mathf::WrapAngle(ez * Mathf::Rad2Deg) * Mathf::Deg2Rad;
}

// Puts the smaller serial in the high half, so 7 with 3 and 3 with 7 give the same key. Sorting by
// key therefore orders pairs by their earlier registered collider, then by the other.
uint64_t PairKey(uint32_t a, uint32_t b) {
    if (a > b) std::swap(a, b);
    return (uint64_t(a) << 32) | b;
}
}  // namespace

// Forwards Box2D's callbacks to the owner. As the contact filter it also replaces Box2D's own
// category rules with ShouldPair.
class Physics2D::Listener : public b2ContactListener, public b2ContactFilter {
  public:
    explicit Listener(Physics2D& p) : p_(p) {}
    void BeginContact(b2Contact* c) override {
        p_.ContactBegan(c->GetFixtureA(), c->GetFixtureB());
    }
    void EndContact(b2Contact* c) override { p_.ContactEnded(c->GetFixtureA(), c->GetFixtureB()); }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return p_.ShouldPair(a, b); }

  private:
    Physics2D& p_;
};

Physics2D::Physics2D(World& world)
    : world_(world),
      listener_(std::make_unique<Listener>(*this)),
      b2_(std::make_unique<b2World>(b2Vec2(0, 0))) {
    b2_->SetContactListener(listener_.get());
    b2_->SetContactFilter(listener_.get());
    // Contacts between sleeping bodies are not updated, so sleep is off. Gravity is zero, which
    // leaves the transforms as the one source of movement.
    b2_->SetAllowSleeping(false);
    b2_->SetContinuousPhysics(false);
    world_.AddSystem(this);
    world_.hierarchyChanged.Add<&Physics2D::OnHierarchyChanged>(this);
}

Physics2D::~Physics2D() {
    world_.hierarchyChanged.RemoveOwner(this);
    world_.RemoveSystem(this);
    // Colliders may outlive this object, so their links to it are cleared; their later Unregister
    // and ShapeChanged calls then do nothing.
    for (Proxy& p : proxies_)
        if (p.collider) {
            p.collider->transform()->Unwatch();
            p.collider->physics_ = nullptr;
            p.collider->proxy_ = -1;
        }
    // Detached first, so that tearing down the Box2D world cannot call back into this object.
    b2_->SetContactListener(nullptr);
    b2_.reset();
}

// ---------------------------------------------------------------------------------------
// Registration

void Physics2D::Register(Collider2D* c) {
    if (c->physics_) return;
    int idx;
    if (!freeProxies_.empty()) {
        idx = freeProxies_.back();
        freeProxies_.pop_back();
    } else {
        idx = static_cast<int>(proxies_.size());
        proxies_.emplace_back();
    }
    Proxy& p = proxies_[idx];
    p = Proxy{};
    p.collider = c;
    p.transform = c->transform();
    // Slots are reused but serials are not: if slot 4 held serial 9 and now gets 12, a pair still
    // waiting to report the exit of 9 is not mistaken for the newcomer's. Serials also give the
    // order of reports and query results.
    p.serial = nextSerial_++;
    p.attached = c->attachedRigidbody();
    c->physics_ = this;
    c->proxy_ = idx;
    ++active_;

    const Transform* t = c->transform();
    Vector3 pos = t->position();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(pos.x, pos.y);
    def.angle = AngleOf(t);
    def.allowSleep = false;
    // Slot index plus one, because 0 means no owner in ProxyOf: slot 0 is stored as 1.
    def.userData.pointer = static_cast<uintptr_t>(idx) + 1;
    if (recorder_)
        recorder_->CreateBody(idx, Physics2DRecorder::BodyKind::Static, {pos.x, pos.y}, def.angle);
    p.body = b2_->CreateBody(&def);
    c->transform()->Watch();
    p.poseVersion = ChainVersion(t);
    RebuildFixture(p, t->lossyScale());
    // Two still colliders meet only through a dynamic side.
    if (OverlapsStillPartner(p)) SetMoving(p, true);
}

void Physics2D::Unregister(Collider2D* c) {
    if (c->physics_ != this || c->proxy_ < 0) return;
    int idx = c->proxy_;
    Proxy& p = proxies_[idx];
    // Box2D ends the touching contacts right here; the exits go out after the next step.
    if (recorder_) recorder_->DestroyBody(idx);
    // This must come before the proxy is cleared, because ContactEnded finds the pair through the
    // proxy's collider and serial.
    b2_->DestroyBody(p.body);
    c->transform()->Unwatch();
    uint32_t serial = p.serial;
    // The serial can sit in either half of the key. The pairs stay in the list with a count of 0,
    // which is what makes ReportContacts send the exits.
    for (Pair& pr : pairs_)
        if ((pr.key >> 32) == serial || (pr.key & 0xffffffffu) == serial) pr.touchingContacts = 0;
    p = Proxy{};
    freeProxies_.push_back(idx);
    c->physics_ = nullptr;
    c->proxy_ = -1;
    --active_;
}

// Clears a collider that is going away from the pairs and from the events not yet sent. Its
// partner still gets the exit, with null as the other collider.
void Physics2D::Forget(Collider2D* c) {
    for (Pair& pr : pairs_) {
        if (pr.a == c) pr.a = nullptr;
        if (pr.b == c) pr.b = nullptr;
    }
    for (ContactEvent& e : events_) {
        if (e.a == c) e.a = nullptr;
        if (e.b == c) e.b = nullptr;
    }
}

void Physics2D::ShapeChanged(Collider2D* c) {
    // Only marks the shape; SyncPoses rebuilds it, so several changes in a row cost one rebuild.
    if (c->physics_ == this && c->proxy_ >= 0) proxies_[c->proxy_].shapeDirty = true;
}

void Physics2D::RefreshAttachments(GameObject* go) {
    if (!go) return;
    for (Collider2D* c : go->GetComponentsInChildren<Collider2D>(true)) {
        if (c->physics_ != this) continue;
        Proxy& p = proxies_[c->proxy_];
        p.poseVersion = 0;  // a new parent chain: recompute the pose
        p.poseCheck = true;
        // Box2D asks the filter when a pair is made, so a change of body needs a fresh
        // registration. The collider gets a new serial, and a touch that continues is reported as
        // an exit of the old pair and an enter of the new one.
        if (p.attached != c->attachedRigidbody()) {
            Unregister(c);
            Register(c);
        }
    }
}

void Physics2D::OnHierarchyChanged(GameObject* go) {
    RefreshAttachments(go);
}

// ---------------------------------------------------------------------------------------
// Shapes and poses

void Physics2D::RebuildFixture(Proxy& p, Vector3 scale) {
    // Destroying the fixture ends its contacts, but the serial stays the same. If the new fixture
    // touches the same partner in the next step, the count returns to 1 before the report, and the
    // partner sees a stay instead of an exit and an enter.
    if (p.fixture) {
        if (recorder_) recorder_->DestroyFixture(IdOf(p));
        p.body->DestroyFixture(p.fixture);
        p.fixture = nullptr;
    }
    p.scale = {scale.x, scale.y};
    p.shapeDirty = false;
    const Collider2D& c = *p.collider;
    float sx = scale.x, sy = scale.y;
    // The offset keeps the sign of the scale, so a mirrored object has its collider on the
    // mirrored side, while sizes use absolute values.
    b2Vec2 off(c.offset().x * sx, c.offset().y * sy);

    b2PolygonShape poly;
    b2CircleShape circle;
    b2Shape* shape = nullptr;
    switch (c.shape()) {
        case ColliderShape2D::Box: {
            // Size (1.2, 0.4) at scale (2, -1) gives half extents 1.2 and 0.2. If either is 0, no
            // shape is chosen.
            float hx = std::fabs(c.size().x * sx) * 0.5f, hy = std::fabs(c.size().y * sy) * 0.5f;
            if (hx <= 0 || hy <= 0) break;
            poly.SetAsBox(hx, hy, off, 0);
            shape = &poly;
            break;
        }
        case ColliderShape2D::Circle: {
            // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 at scale (2,
            // 3) becomes 1.5.
            float r = c.radius() * std::max(std::fabs(sx), std::fabs(sy));
            if (r <= 0) break;
            circle.m_radius = r;
            circle.m_p = off;
            shape = &circle;
            break;
        }
        case ColliderShape2D::Polygon: {
            const auto& pts = c.points();
            b2Vec2 v[b2_maxPolygonVertices];
            int n = static_cast<int>(std::min<size_t>(pts.size(), b2_maxPolygonVertices));
            // A negative scale on one axis reverses the winding, which is fine because Box2D's Set
            // builds the hull itself.
            for (int i = 0; i < n; ++i) v[i].Set(pts[i].x * sx + off.x, pts[i].y * sy + off.y);
            // Box2D welds corners closer than half a slop and needs some area left.
            bool usable = n >= 3;
            for (int i = 0; usable && i < n; ++i)
                for (int j = i + 1; j < n; ++j)
                    if (b2DistanceSquared(v[i], v[j]) < 4 * b2_linearSlop * b2_linearSlop)
                        usable = false;
            if (!usable) break;
            poly.Set(v, n);
            shape = &poly;
            break;
        }
    }
    if (!shape) return;  // squashed to nothing: it cannot touch anything
    b2FixtureDef def;
    def.shape = shape;
    // Sensors report touching but push nothing, so the bodies stay where their transforms put
    // them.
    def.isSensor = true;
    def.density = 0;
    // The fixture carries the same slot number as its body, which is how ProxyOf gets from a
    // contact back to the collider.
    def.userData.pointer = p.body->GetUserData().pointer;
    if (recorder_) {
        Physics2DRecorder::Shape rs;
        if (shape == &circle) {
            rs.circle = true;
            rs.center = {circle.m_p.x, circle.m_p.y};
            rs.radius = circle.m_radius;
        } else {
            rs.count = poly.m_count;
            for (int i = 0; i < poly.m_count; ++i)
                rs.points[i] = {poly.m_vertices[i].x, poly.m_vertices[i].y};
        }
        recorder_->CreateFixture(IdOf(p), rs);
    }
    p.fixture = p.body->CreateFixture(&def);
}

void Physics2D::SetMoving(Proxy& p, bool moving) {
    // Asking for the current state changes nothing, not even stillSteps, so SyncPoses resets that
    // counter itself.
    if (p.moving == moving) return;
    p.moving = moving;
    p.stillSteps = 0;
    if (recorder_)
        recorder_->SetType(IdOf(p), moving ? Physics2DRecorder::BodyKind::Dynamic
                                           : Physics2DRecorder::BodyKind::Static);
    p.body->SetType(moving ? b2_dynamicBody : b2_staticBody);
    p.body->SetSleepingAllowed(false);
    // Re-setting the pose makes Box2D look for this body's pairs at the start of the next step
    // (changing the type drops its contacts; they come back in that same step).
    const b2Vec2 at = p.body->GetPosition();
    SetTransform(p, {at.x, at.y}, p.body->GetAngle());
}

void Physics2D::SetTransform(Proxy& p, Vector2 position, float angle) {
    if (recorder_) recorder_->SetTransform(IdOf(p), position, angle);
    p.body->SetTransform(b2Vec2(position.x, position.y), angle);
}

// The contact list also holds pairs whose bounding boxes overlap while the shapes do not, hence
// the IsTouching test.
bool Physics2D::Touching(const Proxy& p) const {
    for (const b2ContactEdge* e = p.body->GetContactList(); e; e = e->next)
        if (e->contact->IsTouching()) return true;
    return false;
}

// Looks for a static body that this one could pair with. A dynamic partner needs no help, since
// its own side lets Box2D make the contact. The test compares bounding boxes, so it can say yes
// for shapes that are apart; the collider then just starts out moving and settles later.
bool Physics2D::OverlapsStillPartner(const Proxy& p) {
    if (!p.fixture) return false;
    struct Query : b2QueryCallback {
        const Physics2D* self;
        b2Fixture* mine;
        bool found = false;
        bool ReportFixture(b2Fixture* f) override {
            if (f == mine || f->GetBody()->GetType() != b2_staticBody) return true;
            if (!self->ShouldPair(mine, f)) return true;
            found = true;
            return false;
        }
    } q;
    q.self = this;
    q.mine = p.fixture;
    const b2AABB& box = p.fixture->GetAABB(0);
    if (recorder_)
        recorder_->QueryAABB({box.lowerBound.x, box.lowerBound.y},
                             {box.upperBound.x, box.upperBound.y});
    b2_->QueryAABB(&q, box);
    return q.found;
}

// Flags the colliders on this transform and below it, since moving a parent moves its children
// too. The whole proxy list is scanned because several colliders can share one transform.
void Physics2D::MarkMoved(const Transform* t) {
    if (!t->watchedBelow()) return;
    if (t->watched())
        for (Proxy& p : proxies_)
            if (p.transform == t) p.poseCheck = true;
    for (const Transform* child : t->children()) MarkMoved(child);
}

// Brings Box2D up to date with the scene. Queries pass stepping as false, so that asking a
// question does not count as a step of rest.
void Physics2D::SyncPoses(bool stepping) {
    world_.TakeMovedTransforms(moved_);
    for (const Transform* t : moved_) MarkMoved(t);
    moved_.clear();
    for (Proxy& p : proxies_) {
        if (!p.collider) continue;
        const Transform* t = p.collider->transform();
        // Untouched since the last look: the pose Box2D has is still right.
        uint64_t v = p.poseVersion;
        if (p.poseCheck) {
            p.poseCheck = false;
            v = ChainVersion(t);
        }
        // Nothing changed, so only the rest count runs. A body resting alone becomes static on its
        // 25th still step; one that touches something keeps counting and settles at the first
        // still step where it touches nothing.
        if (v == p.poseVersion && !p.shapeDirty) {
            // Only a body touching nothing settles: changing its kind then cannot lose a
            // pair (two static bodies never meet), whatever the others do in this pass.
            if (stepping && p.moving && ++p.stillSteps >= kSettleSteps && !Touching(p))
                SetMoving(p, false);
            continue;
        }
        p.poseVersion = v;
        Vector3 s = t->lossyScale();
        if (p.shapeDirty || s.x != p.scale.x || s.y != p.scale.y) RebuildFixture(p, s);
        // Anything that changed goes dynamic, or it could pass over a static collider unnoticed.
        // The pose is set last, on the final fixture and body type.
        SetMoving(p, true);
        p.stillSteps = 0;
        Vector3 pos = t->position();
        SetTransform(p, {pos.x, pos.y}, AngleOf(t));
    }
}

int Physics2D::movingBodyCount() const {
    int n = 0;
    for (const Proxy& p : proxies_)
        if (p.collider && p.moving) ++n;
    return n;
}

// ---------------------------------------------------------------------------------------
// Contacts

const Physics2D::Proxy* Physics2D::ProxyOf(b2Fixture* f) const {
    // Undoes the + 1 of Register: 5 means slot 4. An emptied slot gives null, as does a number out
    // of range.
    uintptr_t id = f->GetUserData().pointer;
    if (id == 0 || id > proxies_.size()) return nullptr;
    const Proxy* p = &proxies_[id - 1];
    return p->collider ? p : nullptr;
}

// Allows a pair when at least one side is a trigger and the two do not share a Rigidbody2D. Two
// colliders that both have no body are not taken as sharing one.
bool Physics2D::ShouldPair(b2Fixture* a, b2Fixture* b) const {
    const Proxy* pa = ProxyOf(a);
    const Proxy* pb = ProxyOf(b);
    if (!pa || !pb || pa == pb) return false;
    if (!pa->collider->isTrigger() && !pb->collider->isTrigger()) return false;
    return !(pa->attached && pa->attached == pb->attached);
}

// Binary search, which relies on pairs_ staying sorted by key. The pointer is good only until the
// list changes.
Physics2D::Pair* Physics2D::FindPair(uint64_t key) {
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                               [](const Pair& p, uint64_t k) { return p.key < k; });
    return it != pairs_.end() && it->key == key ? &*it : nullptr;
}

void Physics2D::ContactBegan(b2Fixture* a, b2Fixture* b) {
    const Proxy* pa = ProxyOf(a);
    const Proxy* pb = ProxyOf(b);
    if (!pa || !pb) return;
    uint64_t key = PairKey(pa->serial, pb->serial);
    // The pair may be known with a count of 0, when its contact was dropped and remade by a change
    // of type or fixture; counting up again makes the touch continuous.
    if (Pair* pr = FindPair(key)) {
        ++pr->touchingContacts;
        return;
    }
    // Makes the first collider of the pair the one registered earlier, matching the key; it is
    // also the first to be called back.
    if (pa->serial > pb->serial) std::swap(pa, pb);
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                               [](const Pair& p, uint64_t k) { return p.key < k; });
    pairs_.insert(it, Pair{key, pa->collider, pb->collider, 1, false});
}

void Physics2D::ContactEnded(b2Fixture* a, b2Fixture* b) {
    const Proxy* pa = ProxyOf(a);
    const Proxy* pb = ProxyOf(b);
    if (!pa || !pb) return;
    if (Pair* pr = FindPair(PairKey(pa->serial, pb->serial)))
        pr->touchingContacts = std::max(0, pr->touchingContacts - 1);
}

void Physics2D::FixedStep() {
    // Poses go in before the step so contacts match the current scene. Reporting waits until the
    // step is over, because callbacks may unregister colliders and Box2D does not allow bodies to
    // be destroyed during a step.
    SyncPoses(true);
    if (recorder_) recorder_->Step(kStep, 1, 1);
    b2_->Step(kStep, 1, 1);
    ReportContacts();
}

void Physics2D::ReportContacts() {
    events_.clear();
    size_t keep = 0;
    for (size_t i = 0; i < pairs_.size(); ++i) {
        Pair& p = pairs_[i];
        // Touching now and before is a stay, now but not before an enter, before but not now an
        // exit. A pair with neither is dropped without an event.
        bool now = p.touchingContacts > 0;
        if (now)
            events_.push_back({p.touching ? ContactKind::Stay : ContactKind::Enter, p.a, p.b});
        else if (p.touching)
            events_.push_back({ContactKind::Exit, p.a, p.b});
        p.touching = now;
        // Compacts in place without reordering, which keeps the list sorted for FindPair.
        if (now) pairs_[keep++] = p;
    }
    pairs_.resize(keep);
    // Callbacks may switch colliders off (their contacts end at once, the exit follows next
    // step) but never add pairs: new contacts only appear inside a Box2D step.
    for (size_t i = 0; i < events_.size(); ++i) {
        // Taken from the list at its turn, so a collider forgotten during an earlier event is
        // already null here.
        ContactEvent e = events_[i];
        Deliver(e.a, e.b, e.kind);
        Deliver(e.b, e.a, e.kind);
    }
    events_.clear();
}

// Calls the trigger hooks on the components of one side's object. An object switched off gets
// nothing, not even the exit, though its partner still does; a collider disabled on an active
// object does get its exit.
void Physics2D::Deliver(Collider2D* self, Collider2D* other, ContactKind kind) {
    if (!self) return;
    GameObject* go = self->gameObject();
    if (!go || !go->activeInHierarchy()) return;
    const auto& comps = go->components();
    // The size is read again on each pass, so the loop stays valid if a callback adds a component.
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();  // a component waiting to be destroyed still works
        if (!(c->hooks() & Component::kTriggerHook)) continue;  // nothing of its own to call
        switch (kind) {
            case ContactKind::Enter:
                ErrorBoundary::Guard(c, "OnTriggerEnter2D", [&] { c->OnTriggerEnter2D(other); });
                break;
            case ContactKind::Stay:
                ErrorBoundary::Guard(c, "OnTriggerStay2D", [&] { c->OnTriggerStay2D(other); });
                break;
            case ContactKind::Exit:
                ErrorBoundary::Guard(c, "OnTriggerExit2D", [&] { c->OnTriggerExit2D(other); });
                break;
        }
    }
}

// ---------------------------------------------------------------------------------------
// Queries

bool Physics2D::ColliderContains(const Collider2D* c, Vector2 point) {
    if (c->physics_ != this) return false;
    SyncPoses(false);
    const Proxy& p = proxies_[c->proxy_];
    // A collider squashed to nothing has no fixture and contains no point.
    return p.fixture && p.fixture->TestPoint(b2Vec2(point.x, point.y));
}

void Physics2D::PointQueryAll(Vector2 point, std::vector<Collider2D*>& out) {
    out.clear();
    SyncPoses(false);
    struct Query : b2QueryCallback {
        const Physics2D* self;
        b2Vec2 point;
        std::vector<Collider2D*>* out;
        bool ReportFixture(b2Fixture* f) override {
            // The query itself matches bounding boxes only; TestPoint decides on the real shape.
            if (const Proxy* p = self->ProxyOf(f); p && f->TestPoint(point))
                out->push_back(p->collider);
            return true;
        }
    } q;
    q.self = this;
    q.point.Set(point.x, point.y);
    q.out = &out;
    b2AABB box;
    box.lowerBound = q.point - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = q.point + b2Vec2(1e-4f, 1e-4f);
    if (recorder_)
        recorder_->QueryAABB({box.lowerBound.x, box.lowerBound.y},
                             {box.upperBound.x, box.upperBound.y});
    b2_->QueryAABB(&q, box);
    // Box2D reports in the order of its internal tree, so sorting by serial makes the result
    // repeatable, earliest registered first.
    std::sort(out.begin(), out.end(), [this](Collider2D* a, Collider2D* b) {
        return proxies_[a->proxy_].serial < proxies_[b->proxy_].serial;
    });
}

Collider2D* Physics2D::PointQuery(Vector2 point) {
    PointQueryAll(point, scratch_);
    return scratch_.empty() ? nullptr : scratch_.front();
}

RaycastHit2D Physics2D::CastRay(Vector2 origin, Vector2 direction, float distance) {
    RaycastHit2D hit;
    // Written this way round so that NaN is turned away along with negative distances.
    if (!(distance >= 0)) return hit;
    Vector2 dir = direction.normalized();
    // Box2D rays miss a polygon they start in, so the origin is tested first. This comes before
    // the zero length check, so even a ray with no direction reports a collider around its origin.
    if (Collider2D* inside = PointQuery(origin)) {
        hit.collider = inside;
        hit.point = origin;
        hit.normal = dir * -1.0f;
        return hit;
    }
    if (dir.sqrMagnitude() == 0 || distance == 0) return hit;
    float length = std::min(distance, kLongestRay);
    struct Cast : b2RayCastCallback {
        const Physics2D* self;
        const Proxy* best = nullptr;
        float fraction = 1;
        b2Vec2 point, normal;
        float ReportFixture(b2Fixture* f, const b2Vec2& pt, const b2Vec2& n, float fr) override {
            const Proxy* p = self->ProxyOf(f);
            // Returning -1 tells Box2D to ignore this fixture and go on.
            if (!p) return -1;
            if (!best || fr < fraction || (fr == fraction && p->serial < best->serial)) {
                best = p;
                fraction = fr;
                point = pt;
                normal = n;
            }
            // Returning the fraction shortens the ray to this hit, so farther fixtures can be
            // skipped. At equal fractions the earlier registered collider wins.
            return fr;
        }
    } cast;
    cast.self = this;
    b2Vec2 p1(origin.x, origin.y);
    b2Vec2 p2(origin.x + dir.x * length, origin.y + dir.y * length);
    if (recorder_) recorder_->RayCast({p1.x, p1.y}, {p2.x, p2.y});
    b2_->RayCast(&cast, p1, p2);
    if (!cast.best) return hit;
    hit.collider = cast.best->collider;
    hit.point = {cast.point.x, cast.point.y};
    hit.normal = {cast.normal.x, cast.normal.y};
    hit.distance = cast.fraction * length;
    // The cast may be shorter than the distance asked for: with 20000, a hit halfway along the
    // 10000 cast is at distance 5000 and fraction 0.25. For an infinite distance the fraction is
    // that of the shortened ray.
    hit.fraction = std::isinf(distance) ? cast.fraction : hit.distance / distance;
    return hit;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance) {
    return World::Get().Service<Physics2D>().CastRay(origin, direction, distance);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point) {
    return World::Get().Service<Physics2D>().PointQuery(point);
}

}  // namespace engine
