#pragma once
// Position, rotation and scale of a game object relative to its parent, with
// world values derived through the parent chain.

#include "platform/engine/math.h"

#include <cstdint>
#include <string_view>

namespace Engine {

class GameObject;

enum class Space { World, Self };

class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return _owner; }

    const Vec3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Vec3& value) { _localPosition = value, ++_changes; }
    const Quat& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quat& value) { _localRotation = value, ++_changes; }
    const Vec3& LocalScale() const { return _localScale; }
    void SetLocalScale(const Vec3& value) { _localScale = value, ++_changes; }
    Vec3 LocalEulerAngles() const { return Math::ToEuler(_localRotation); }
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Math::FromEuler(degrees)); }

    Vec3 Position() const;
    void SetPosition(const Vec3& value);
    Quat Rotation() const;
    void SetRotation(const Quat& value);
    Vec3 EulerAngles() const { return Math::ToEuler(Rotation()); }
    void SetEulerAngles(const Vec3& degrees) { SetRotation(Math::FromEuler(degrees)); }
    Vec3 LossyScale() const;

    Vec3 Forward() const { return Rotation() * Math::Forward; }
    Vec3 Right() const { return Rotation() * Math::Right; }
    Vec3 Up() const { return Rotation() * Math::Up; }

    void Translate(const Vec3& offset, Space space = Space::Self);
    void Rotate(const Vec3& eulerDegrees, Space space = Space::Self);
    void LookAt(const Vec3& worldPoint, const Vec3& worldUp = Math::Up);

    Mat4 LocalToWorldMatrix() const;
    Mat4 WorldToLocalMatrix() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const;

    // Hierarchy, forwarded to the owning object.
    Transform* Parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    int ChildCount() const;
    Transform* GetChild(int index) const;
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // Counts changes of every transform's position, rotation, scale or parent
    // (on the game's thread): a reader that finds the count it saw last knows
    // that no world pose has moved since.
    static std::uint64_t ChangeCount() { return _changes; }
    static void NoteParentChange() { ++_changes; }

private:
    Mat4 LocalMatrix() const;

    GameObject& _owner;
    Vec3 _localPosition{0, 0, 0};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1, 1, 1};
    static inline std::uint64_t _changes = 0;
};

}  // namespace Engine
