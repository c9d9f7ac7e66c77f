// A game item's pictures and template objects.

#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/resources.h"
#include "platform/ui/assets.h"
#include "structure/game_items/object_model/game_item.h"
#include "structure/game_manager/game_manager.h"

namespace Keelwork::GameStructure::GameItems::ObjectModel {
namespace {

// The first entry matching, or none.
template <class Entry, class Match>
const Entry* FindEntry(const std::vector<Entry>& entries, Match&& match) {
    // Entries are tried in vector order, so the earlier of two duplicates wins. The result points
    // into the vector and is valid only until that vector is changed, which callers can do through
    // LocalisablePrefabs() and LocalisableSprites().
    for (const Entry& entry : entries)
        if (match(entry)) return &entry;
    return nullptr;
}

// The picture file at a resource path, or none. Missing pictures are normal
// (most items have none), so nothing is logged for them.
std::shared_ptr<Engine::Sprite> LoadPicture(std::string_view path) {
    // The check adds the extension itself while the loader gets the bare path, so a picture stored
    // under another extension is treated as absent.
    if (!Engine::Resources::ResolvePath(std::string(path) + ".png")) return nullptr;
    return Engine::Sprite::LoadResource(path);
}

// The entry's picture in `language` (none: the current one).
std::shared_ptr<Engine::Sprite> SpriteOf(const GameItem::LocalisableSprite* sprite, GameItem::Language language,
                                         bool fallbackToDefault) {
    // Accepting null lets callers pass a lookup result straight in without testing it first.
    if (!sprite) return nullptr;
    return language ? sprite->GetSprite(*language, fallbackToDefault) : sprite->GetSprite(fallbackToDefault);
}

}  // namespace

std::shared_ptr<Engine::Sprite> GameItem::Sprite() const {
    // The flag remembers a failed attempt too, so an item with no picture does not search the
    // resources on every call. After that attempt, SetSprite(nullptr) leaves the item without a
    // picture instead of triggering another load.
    if (_sprite || _spriteLoadTried) return _sprite;
    _spriteLoadTried = true;
    // The path is built from the number at the time of this first read; a later SetNumber does not
    // replace the cached picture.
    _sprite = GameManager::LoadResourceWith(ResourceName(), true, LoadPicture);
    return _sprite;
}

const GameItem::LocalisablePrefab* GameItem::GetLocalisablePrefab(std::string_view name) const {
    // Only the name is compared, not the type. An empty name therefore matches the first entry
    // whose Name was left empty, whatever its type.
    auto* entry = FindEntry(_localisablePrefabs, [&](const LocalisablePrefabEntry& e) { return e.Name == name; });
    return entry ? &entry->LocalisablePrefab : nullptr;
}

const GameItem::LocalisablePrefab* GameItem::GetLocalisablePrefab(LocalisablePrefabType type) const {
    // Names are ignored here, so asking for Custom gives the first Custom entry; GetPrefab goes by
    // name for that type instead.
    auto* entry = FindEntry(_localisablePrefabs,
                            [&](const LocalisablePrefabEntry& e) { return e.LocalisablePrefabType == type; });
    return entry ? &entry->LocalisablePrefab : nullptr;
}

const GameItem::LocalisableSprite* GameItem::GetLocalisableSprite(std::string_view name) const {
    // As with the templates, an empty name finds the first unnamed entry of whatever type.
    auto* entry = FindEntry(_localisableSprites, [&](const LocalisableSpriteEntry& e) { return e.Name == name; });
    return entry ? &entry->LocalisableSprite : nullptr;
}

const GameItem::LocalisableSprite* GameItem::GetLocalisableSprite(LocalisableSpriteType type) const {
    auto* entry = FindEntry(_localisableSprites,
                            [&](const LocalisableSpriteEntry& e) { return e.LocalisableSpriteType == type; });
    // The address of a member inside the entry, so it lives no longer than the entry does; callers
    // should not keep it across changes to the list.
    return entry ? &entry->LocalisableSprite : nullptr;
}

Engine::GameObject* GameItem::GetPrefab(LocalisablePrefabType type, std::string_view customName, Language language,
                                        bool fallbackToDefault) const {
    // Several Custom entries can exist side by side, so the type alone cannot tell them apart and
    // the name decides. For the other types customName is ignored.
    const LocalisablePrefab* prefab =
        type == LocalisablePrefabType::Custom ? GetLocalisablePrefab(customName) : GetLocalisablePrefab(type);
    if (!prefab) return nullptr;
    // With no language given, the overload without a language argument is called, which leaves the
    // choice of language to the template itself.
    return language ? prefab->GetPrefab(*language, fallbackToDefault) : prefab->GetPrefab(fallbackToDefault);
}

Engine::GameObject* GameItem::GetPrefabSelectionMenu(Language language, bool fallbackToDefault) const {
    // The empty custom name is only a placeholder, since GetPrefab reads it for the Custom type
    // alone.
    return GetPrefab(LocalisablePrefabType::SelectionMenu, {}, language, fallbackToDefault);
}

Engine::GameObject* GameItem::GetPrefabInGame(Language language, bool fallbackToDefault) const {
    return GetPrefab(LocalisablePrefabType::InGame, {}, language, fallbackToDefault);
}

std::shared_ptr<Engine::Sprite> GameItem::GetSprite(LocalisableSpriteType type, std::string_view customName,
                                                    Language language, bool fallbackToDefault) const {
    // Same rule as GetPrefab: the name counts only for Custom, and the type alone selects the
    // entry otherwise.
    return type == LocalisableSpriteType::Custom ? GetSpriteByName(customName, language, fallbackToDefault)
                                                 : GetSpriteByType(type, language, fallbackToDefault);
}

std::shared_ptr<Engine::Sprite> GameItem::GetSpriteByName(std::string_view name, Language language,
                                                          bool fallbackToDefault) const {
    // A name with no entry gives a null lookup, which SpriteOf turns into an empty pointer.
    return SpriteOf(GetLocalisableSprite(name), language, fallbackToDefault);
}

std::shared_ptr<Engine::Sprite> GameItem::GetSpriteByType(LocalisableSpriteType type, Language language,
                                                          bool fallbackToDefault) const {
    // Called directly with Custom, this takes the first Custom entry without looking at names;
    // GetSprite is the way to pick one by name.
    return SpriteOf(GetLocalisableSprite(type), language, fallbackToDefault);
}

std::shared_ptr<Engine::Sprite> GameItem::GetSpriteSelectionMenu(Language language, bool fallbackToDefault) const {
    // The picture comes from the entry list alone; when there is no such entry the result is
    // empty, with no fall back to Sprite().
    return GetSpriteByType(LocalisableSpriteType::SelectionMenu, language, fallbackToDefault);
}

std::shared_ptr<Engine::Sprite> GameItem::GetSpriteInGame(Language language, bool fallbackToDefault) const {
    return GetSpriteByType(LocalisableSpriteType::InGame, language, fallbackToDefault);
}

std::shared_ptr<Engine::Sprite> GameItem::GetSpriteUnlockWindow(Language language, bool fallbackToDefault) const {
    return GetSpriteByType(LocalisableSpriteType::UnlockWindow, language, fallbackToDefault);
}

Engine::GameObject* GameItem::InstantiatePrefab(LocalisablePrefabType type, Engine::GameObject* parent,
                                                bool worldPositionStays, std::string_view customName) const {
    // Leaving out the last two arguments means the current language, with the template's default
    // as the fallback.
    Engine::GameObject* prefab = GetPrefab(type, customName);
    if (!prefab) return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(*prefab);
    // Without a parent the copy stays wherever Instantiate put it, and worldPositionStays has no
    // effect.
    if (copy && parent) copy->SetParent(parent, worldPositionStays);
    return copy;
}

Engine::GameObject* GameItem::InstantiatePrefab(std::string_view customName, Engine::GameObject* parent,
                                                bool worldPositionStays) const {
    // The name moves to the last argument here. Passing Custom is what makes GetPrefab look at it.
    return InstantiatePrefab(LocalisablePrefabType::Custom, parent, worldPositionStays, customName);
}

Engine::GameObject* GameItem::InstantiatePrefabSelectionMenu(Engine::GameObject* parent,
                                                             bool worldPositionStays) const {
    // No custom name is needed for a fixed type; null comes back when the item has no such
    // template, so callers must check before using the copy.
    return InstantiatePrefab(LocalisablePrefabType::SelectionMenu, parent, worldPositionStays);
}

Engine::GameObject* GameItem::InstantiatePrefabInGame(Engine::GameObject* parent, bool worldPositionStays) const {
    return InstantiatePrefab(LocalisablePrefabType::InGame, parent, worldPositionStays);
}

}  // namespace Keelwork::GameStructure::GameItems::ObjectModel
