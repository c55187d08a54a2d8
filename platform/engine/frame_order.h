#pragma once
// The frame order: the one place it is written down. World::Step runs, once
// per frame, exactly these steps in this order:
//
//  1. Clocks. Real delta from the clock (fixed 1/60 s in headless and test
//     runs); game delta = real delta x time scale; frame count + 1. Then the
//     hand-over: work other threads posted to the main thread (the SDK
//     stand-ins' results, main_thread.h) runs, in the order it was posted.
//  2. Begin-frame systems (FrameSlot::BeginFrame): the UTC clock, once
//     set, advances with the real time; input latches this frame's presses
//     and releases.
//  3. Start. Every component that is enabled on an active object and has
//     not started yet gets Start, in creation order; components made active
//     by a Start also start in this step.
//  4. Fixed steps. While a whole fixed delta (0.02 game seconds) of
//     accumulated game time is left: FixedUpdate on each enabled component,
//     then the fixed-step systems (FrameSlot::FixedStep: the cars' wheel
//     forces, physics simulation, then trigger and collision callbacks).
//     None while the time scale is 0.
//  5. Update on each enabled component.
//  6. Timed routines: each running routine whose wait is over resumes, in
//     the order the routines were started (game-time waits against game
//     time, real-time waits against real time). Then delayed calls that are
//     due, in due-time order (ties in the order they were scheduled).
//  7. After-routine systems (FrameSlot::AfterRoutines): navigation agents
//     find the paths asked for this frame, steer along their paths and move
//     and turn their transforms (scaled time; paths are found while paused
//     too); then tweens advance and fire their completion callbacks.
//  8. Animation (FrameSlot::Animation), over every enabled Animator on an
//     active object in creation order, one phase after another: (a) the rest
//     pose of its bones is restored; (b) its state machine advances by the
//     game delta times its playback speed, taking transitions and noting the
//     animation events its states pass; (c) root motion: "OnAnimatorMove" on
//     the object's components when one declares it, else the built-in move
//     of the transform, rigid body or character controller; then target
//     matching; (d) the noted animation events call their methods; (e)
//     "OnAnimatorIK" once per layer with an IK pass, then the look-at.
//  9. LateUpdate on each enabled component, then the late systems
//     (FrameSlot::Late: cameras that follow, then particle systems advance
//     and let particles whose lifetime is over die). They see the animated
//     pose.
// 10. Immediate-mode interface pass: the GUI systems (FrameSlot::Gui) drop
//     the record of the previous frame's drawing, then OnGUI on each enabled
//     component that has it. GUI drawing calls work only inside OnGUI; what
//     they draw is recorded until the next frame's pass.
// 11. End of frame: routines waiting for the end of the frame resume;
//     objects and components destroyed during the frame are destroyed
//     (OnDisable where enabled, OnDestroy where woken, then their handles
//     read as empty); a pending scene switch takes effect (synchronous load,
//     or an asynchronous load whose activation is allowed and whose
//     progress has reached 0.9); end-of-frame systems (FrameSlot::EndFrame).
// 12. The run's clock as other threads see it (run_clock.h) moves to this
//     frame's real time: SDK stand-in latencies that it reaches complete on
//     their threads now, between frames (headless runs wait for them there).
//
// Suspended (World::SetSuspended: a full-screen ad is on screen): a frame moves
// the real clock only, runs the hand-over's lifecycle work and then step 12;
// nothing else runs and game time stands still. When the lifecycle work
// resumes the app, the frame goes on as a normal one from the game clocks.
//
// Within steps 3 to 10 components run in creation order (a scene's objects
// are created in file order, depth first). A component joins the per-frame
// lists (FixedUpdate, Update, LateUpdate, OnGUI) at its Start (or, started
// already, when it is enabled again; during a step, at the end of that
// step), so it never gets any of them before its Start.
//
// Activation: when an object becomes active in the hierarchy (by SetActive,
// by loading, by Instantiate or AddComponent), each component not yet woken
// gets Awake, then, when enabled, OnEnable; parents before children. When it
// becomes inactive each enabled component gets OnDisable and every routine
// its components host ends.

namespace engine {

enum class FrameSlot { BeginFrame, FixedStep, AfterRoutines, Animation, Late, Gui, EndFrame };

}  // namespace engine
