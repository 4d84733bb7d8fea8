#pragma once
// Forward declarations of the engine's core types, for headers that only name them.

namespace engine {

class Component;
class GameObject;
class Transform;
class World;
class WorldSystem;
class SceneLoading;
class SceneLoader;
class RoutineScheduler;
class Settings;
struct Scene;
struct AsyncOperation;
struct TimeState;
template <class T>
class Ref;
template <class... A>
class Event;
template <class... A>
class Handler;

}  // namespace engine
