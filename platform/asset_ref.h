#pragma once
// A typed asset handle for settings: `AssetRef<AudioClip> Clip;` in a
// component's Fields() loads the asset named by the scene file's path. The
// asset type supplies `static std::shared_ptr<T> LoadResource(std::string_view path)`
// (or a pointer to const T), which goes through the resources and answers
// none when it fails. Code may also hand it an asset made in memory; an
// asset that knows its own Path() keeps it, so copies of the object load it again.

#include "platform/engine/fields.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

template <class T>
class AssetRef final : public AssetRefBase {
public:
    using Pointer = decltype(T::LoadResource(std::string_view{}));
    using Element = typename Pointer::element_type;

    AssetRef() = default;
    AssetRef(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<std::shared_ptr<U>, Pointer>
    AssetRef(std::shared_ptr<U> asset) {
        Assign(std::move(asset));
    }
    template <class U>
        requires std::convertible_to<std::shared_ptr<U>, Pointer>
    AssetRef& operator=(std::shared_ptr<U> asset) {
        Assign(std::move(asset));
        return *this;
    }

    void SetPath(std::string path) override {
        _path = std::move(path);
        _asset = _path.empty() ? nullptr : T::LoadResource(_path);
    }

    Element* Get() const { return _asset.get(); }
    const Pointer& Shared() const { return _asset; }
    operator const Pointer&() const { return _asset; }
    Element* operator->() const { return _asset.get(); }
    explicit operator bool() const { return _asset != nullptr; }
    bool operator==(const AssetRef& other) const { return _asset == other._asset; }

private:
    void Assign(Pointer asset) {
        _asset = std::move(asset);
        if constexpr (requires(const T& t) { { t.Path() } -> std::convertible_to<std::string>; }) {
            _path = _asset ? std::string(_asset->Path()) : std::string();
        } else {
            _path.clear();
        }
    }

    Pointer _asset;
};

}  // namespace Engine
