#pragma once
// Multicast events. Handlers carry an identity (owner object and method), so the same
// handler added twice is removed by one Remove, and timers can stop "every timer of this
// handler". A handler added while the event is raised is called from the next raise on;
// a handler removed while it is raised is not called any more.
//
// Every handler is called inside the engine's error boundary: an exception it throws is
// logged with the handler's owner and the event's name, and the other handlers still run.

#include <algorithm>
#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

class Component;

// "Root/Pad (Pad)" for a component; defined with Component.
std::string DescribeEventOwner(const Component* c);

template <class... A>
class Handler {
  public:
    Handler() = default;

    // A member function of an owner: Handler<int>::Of<&Pad::OnHit>(this).
    template <auto Method, class C>
    static Handler Of(C* owner) {
        Handler h;
        h.owner_ = owner;
        h.key_ = &Tag<Method>::id;
        h.thunk_ = [](void* o, A... a) { (static_cast<C*>(o)->*Method)(a...); };
        h.describe_ = DescriberFor<C>();
        return h;
    }
    // Any callable, identified by the owner and a key of the caller's choice.
    static Handler Fn(const void* owner, const void* key, std::function<void(A...)> fn) {
        Handler h;
        h.owner_ = const_cast<void*>(owner);
        h.key_ = key;
        h.fn_ = std::move(fn);
        return h;
    }
    // The same with a typed owner, which the error boundary can name.
    template <class O>
    static Handler Fn(const O* owner, const void* key, std::function<void(A...)> fn) {
        Handler h = Fn(static_cast<const void*>(owner), key, std::move(fn));
        h.describe_ = DescriberFor<O>();
        return h;
    }

    void operator()(A... a) const {
        if (thunk_)
            thunk_(owner_, a...);
        else if (fn_)
            fn_(a...);
    }
    explicit operator bool() const { return thunk_ || fn_; }
    bool operator==(const Handler& o) const { return owner_ == o.owner_ && key_ == o.key_; }
    const void* owner() const { return owner_; }
    // Names the owner for error reports.
    std::string DescribeOwner() const {
        if (describe_ && owner_) return describe_(owner_);
        return owner_ ? "an object" : "a free handler";
    }

  private:
    template <class C>
    static std::string (*DescriberFor())(const void*) {
        if constexpr (std::is_convertible_v<const C*, const Component*>)
            return [](const void* o) {
                return DescribeEventOwner(static_cast<const Component*>(static_cast<const C*>(o)));
            };
        else
            return nullptr;
    }
    template <auto M>
    struct Tag {
        static constexpr char id = 0;
    };
    void* owner_ = nullptr;
    const void* key_ = nullptr;
    void (*thunk_)(void*, A...) = nullptr;
    std::function<void(A...)> fn_;
    std::string (*describe_)(const void*) = nullptr;
};

template <class... A>
class Event {
  public:
    using HandlerType = Handler<A...>;

    Event() = default;
    // The name appears in the report of a handler that throws.
    explicit Event(const char* name) : name_(name) {}

    void Add(HandlerType h) { entries_.push_back({std::move(h), true}); }
    template <auto Method, class C>
    void Add(C* owner) {
        Add(HandlerType::template Of<Method>(owner));
    }
    // Removes every entry equal to h (same owner and method).
    void Remove(const HandlerType& h) {
        for (auto& e : entries_)
            if (e.live && e.handler == h) e.live = false;
        Compact();
    }
    template <auto Method, class C>
    void Remove(C* owner) {
        Remove(HandlerType::template Of<Method>(owner));
    }
    // Removes every handler of this owner.
    void RemoveOwner(const void* owner) {
        for (auto& e : entries_)
            if (e.live && e.handler.owner() == owner) e.live = false;
        Compact();
    }
    void Clear() {
        for (auto& e : entries_) e.live = false;
        Compact();
    }

    void Raise(A... a) {
        // The count drops and removed entries go even when something escapes a handler.
        struct Raising {
            Event& ev;
            explicit Raising(Event& e) : ev(e) { ++ev.raising_; }
            ~Raising() {
                --ev.raising_;
                ev.Compact();
            }
        } raising(*this);
        size_t n = entries_.size();
        for (size_t i = 0; i < n; ++i) {
            if (!entries_[i].live) continue;
            HandlerType h = entries_[i].handler;  // the entry may move if a handler adds
            try {
                h(a...);
            } catch (const std::exception& e) {
                Log::Error(Str(h.DescribeOwner(), " handler of ", name_ ? name_ : "an event", ": ",
                               e.what()));
            }
        }
    }
    size_t size() const {
        return static_cast<size_t>(
            std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return e.live; }));
    }
    bool empty() const { return size() == 0; }

  private:
    struct Entry {
        HandlerType handler;
        bool live;
    };
    void Compact() {
        if (raising_ > 0) return;
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                      [](const Entry& e) { return !e.live; }),
                       entries_.end());
    }
    std::vector<Entry> entries_;
    const char* name_ = nullptr;
    int raising_ = 0;
};

}  // namespace engine
