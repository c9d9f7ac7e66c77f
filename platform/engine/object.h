#pragma once
// Everything that lives in a scene (objects and components) derives from
// Object, so that handles to it can tell when it is gone.

#include <memory>

namespace Engine {

class Object {
public:
    Object() : _life(std::make_shared<Object*>(this)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *_life = nullptr; }

    // Shared cell that reads as null once this object is destroyed.
    const std::shared_ptr<Object*>& LifeCell() const { return _life; }

private:
    std::shared_ptr<Object*> _life;
};

// A handle that survives the destruction of what it points at: a destroyed
// target reads as none. Settings hold these instead of raw pointers.
class RefBase {
public:
    virtual ~RefBase() = default;
    Object* GetObject() const { return _cell ? *_cell : nullptr; }
    explicit operator bool() const { return GetObject() != nullptr; }
    void Reset() { _cell.reset(); }

    // Points the handle at `object`'s target of this handle's type (the
    // object itself, or its component of the right type); false when none.
    virtual bool AssignFrom(class GameObject* object) = 0;
    // The game object the handle reaches, or none.
    virtual class GameObject* TargetGameObject() const = 0;
    // For the runtime's copier: `object` must be of this handle's type.
    void Retarget(Object* object) { SetObject(object); }

protected:
    void SetObject(Object* object) { _cell = object ? object->LifeCell() : nullptr; }

private:
    std::shared_ptr<Object*> _cell;
};

template <class T>
class Ref final : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Set(target); }

    T* Get() const { return static_cast<T*>(GetObject()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Set(T* target) { SetObject(target); }
    Ref& operator=(T* target) {
        Set(target);
        return *this;
    }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    bool AssignFrom(class GameObject* object) override;
    class GameObject* TargetGameObject() const override;
};

}  // namespace Engine
