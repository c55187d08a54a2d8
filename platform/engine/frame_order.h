#pragma once
// The frame order: the one place it is written down. World::Step runs, once
// per frame, exactly these steps in this order:
//
//  1. Clocks. Real delta from the clock (fixed 1/60 s in headless and test
//     runs); game delta = real delta x time scale; frame count + 1.
//  2. Begin-frame systems (FrameSlot::BeginFrame): input latches this
//     frame's presses and releases.
//  3. Start. Every component that is enabled on an active object and has
//     not started yet gets Start, in creation order; components made active
//     by a Start also start in this step.
//  4. Fixed steps. While a whole fixed delta (0.02 game seconds) of
//     accumulated game time is left: FixedUpdate on each enabled component,
//     then the fixed-step systems (FrameSlot::FixedStep: physics simulation,
//     then trigger and collision callbacks). None while the time scale is 0.
//  5. Update on each enabled component.
//  6. Timed routines: each running routine whose wait is over resumes, in
//     the order the routines were started (game-time waits against game
//     time, real-time waits against real time). Then delayed calls that are
//     due, in due-time order (ties in the order they were scheduled).
//  7. After-routine systems (FrameSlot::AfterRoutines): tweens advance and
//     fire their completion callbacks.
//  8. LateUpdate on each enabled component, then the late systems
//     (FrameSlot::Late: cameras that follow).
//  9. End of frame: routines waiting for the end of the frame resume;
//     objects and components destroyed during the frame are destroyed
//     (OnDisable where enabled, OnDestroy where woken, then their handles
//     read as empty); a pending scene switch takes effect (synchronous load,
//     or an asynchronous load whose activation is allowed and whose
//     progress has reached 0.9); end-of-frame systems (FrameSlot::EndFrame).
//
// Within steps 3 to 8 components run in creation order (a scene's objects
// are created in file order, depth first). A component joins the lists of
// steps 4, 5 and 8 at its Start (or, started already, when it is enabled
// again; during a step, at the end of that step), so it never gets Update,
// FixedUpdate or LateUpdate before its Start.
//
// Activation: when an object becomes active in the hierarchy (by SetActive,
// by loading, by Instantiate or AddComponent), each component not yet woken
// gets Awake, then, when enabled, OnEnable; parents before children. When it
// becomes inactive each enabled component gets OnDisable and every routine
// its components host ends.

namespace engine {

enum class FrameSlot { BeginFrame, FixedStep, AfterRoutines, Late, EndFrame };

}  // namespace engine
