#pragma once
// Timed routines: C++20 coroutines owned by a component and resumed by the
// frame loop on the main thread.
//
//   Routine Blink() { co_await Wait::Seconds(0.3f); ... }
//   StartRoutine("Blink", Blink());
//
// A routine runs at once until its first wait. It belongs to the component it
// was started on; deactivating or destroying that object stops it, disabling
// only the component does not. A routine that waits on another resumes when
// that one ends, finished or stopped.

#include <array>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

namespace Engine {

class Component;
struct RoutineState;

// What a suspended routine waits for.
struct WaitCondition {
    enum class Kind { None, ScaledSeconds, RealSeconds, NextFrame, EndOfFrame, Routine };
    Kind kind = Kind::None;
    double until = 0;  // a time on the matching clock
    long frame = 0;    // NextFrame: resume in a frame after this one
    std::shared_ptr<RoutineState> routine;
};

struct RoutineState {
    std::coroutine_handle<> handle;
    std::string name;
    Component* owner = nullptr;
    WaitCondition wait;
    long startFrame = 0;
    bool started = false;
    bool running = false;  // inside a resume right now
    bool stopped = false;
    bool done = false;
    std::exception_ptr failure;
};

// Routine frames and their states come from size-class free lists that keep
// freed blocks, so routines started in a steady frame allocate nothing.
// An owner that runs several routines at once (a zombie) reserves room for
// them when it is made, so a crowd reaching a new peak of routines running
// together still allocates nothing.
namespace RoutineFrames {
void* Allocate(std::size_t size);
void Free(void* memory, std::size_t size) noexcept;

inline constexpr std::size_t kSizeClasses = 32;  // blocks of 64 bytes up to 2 KiB; larger ones go to the heap

// The blocks one owner's routines take at most at once, per size class.
struct Budget {
    std::array<std::uint16_t, kSizeClasses> blocks{};
};

// While one lives, every frame and state allocated is also counted into `budget`.
class Measuring {
public:
    explicit Measuring(Budget& budget);
    ~Measuring();
    Measuring(const Measuring&) = delete;
    Measuring& operator=(const Measuring&) = delete;

private:
    Budget* _outer;
};

// What `make` allocates: it makes each routine the owner may hold at once,
// unstarted, and drops them (an unstarted routine runs nothing).
template <class F>
Budget Measure(F&& make) {
    Budget budget;
    {
        Measuring measuring(budget);
        make();
    }
    return budget;
}

// Room for one more owner: blocks released by owners gone are taken first,
// then new ones made now. Release hands the room on to the next owner; the
// lists never shrink, so they stay at the most owners alive at once.
void Reserve(const Budget& budget);
void Release(const Budget& budget);

template <class T>
struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(Allocate(n * sizeof(T))); }
    void deallocate(T* memory, std::size_t n) noexcept { Free(memory, n * sizeof(T)); }
    template <class U>
    bool operator==(const Allocator<U>&) const noexcept { return true; }
};
}  // namespace RoutineFrames

// The coroutine return type.
class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state = std::allocate_shared<RoutineState>(RoutineFrames::Allocator<RoutineState>{});
        static void* operator new(std::size_t size) { return RoutineFrames::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { RoutineFrames::Free(frame, size); }
        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept;
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}
    Routine(Routine&&) noexcept = default;
    Routine& operator=(Routine&&) noexcept = default;
    ~Routine();  // a routine never started is freed here

    const std::shared_ptr<RoutineState>& State() const { return _state; }
    bool Done() const { return !_state || _state->done; }

    // `co_await Other();` starts Other on the same owner and waits for it.
    struct Awaiter {
        std::shared_ptr<RoutineState> target;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<> waiter);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && { return Awaiter{std::move(_state)}; }

private:
    std::shared_ptr<RoutineState> _state;
};

// A started routine that can be awaited: `co_await StartRoutine("X", X());`.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}
    bool Done() const { return !_state || _state->done; }
    const std::shared_ptr<RoutineState>& State() const { return _state; }

    bool await_ready() const noexcept { return Done(); }
    bool await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const noexcept {}

private:
    std::shared_ptr<RoutineState> _state;
};

// The awaitable every Wait::… returns.
struct WaitAwaiter {
    WaitCondition condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const noexcept {}
};

namespace Wait {
WaitAwaiter Seconds(float seconds);      // scaled game time
WaitAwaiter RealSeconds(float seconds);  // unscaled time, runs at time scale 0
WaitAwaiter NextFrame();
WaitAwaiter EndOfFrame();
}  // namespace Wait

}  // namespace Engine
