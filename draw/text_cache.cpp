/*
 * Builds drawing-library fonts, families, string formats, a measuring graphics and keyed pictures
 * on first request and keeps them in one TextCache per thread. Each lookup stores even a failed
 * object, and Usable turns its missing handle into null on every later call. Fonts get their
 * family through CachedFamily. KeptLayer bounds its pictures by count and bytes and keeps the most
 * recently used ones.
 */
#include "draw/text_cache.h"

#include "draw/font_family_object.h"
#include "draw/bitmap_object.h"
#include "draw/font_object.h"
#include "draw/graphics_object.h"
#include "draw/per_thread.h"
#include "draw/string_format_object.h"

#include <algorithm>
#include <list>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace lumbra {
namespace {

using FontKey = std::tuple<std::wstring, float, int, int>;

// Either limit evicts: 48 pictures, or 24 MiB (24u << 20 bytes) of pictures.
constexpr size_t kMostLayers = 48;
constexpr size_t kMostLayerBytes = 24u << 20;

// bytes is width × height × 4; it stays 0 for a failed picture, so a failure counts only toward
// kMostLayers.
struct Layer {
    std::vector<std::uint32_t> key;
    std::unique_ptr<BitmapObject> picture;  // empty when it could not be made
    size_t bytes = 0;
};

// A failed creation is kept as an empty object, so a missing face is asked for once.
struct TextCache {
    std::map<std::wstring, std::unique_ptr<FontFamilyObject>> families;
    std::map<FontKey, std::unique_ptr<FontObject>> fonts;
    std::map<TextFormat, std::unique_ptr<StringFormatObject>> formats;
    std::unique_ptr<BitmapObject> pixel;
    std::unique_ptr<GraphicsObject> measuring;
    std::list<Layer> layers;  // most recently used first
    size_t layerBytes = 0;
};

PerThread<TextCache>& Caches() {
    static PerThread<TextCache> caches;
    return caches;
}

// The thread's cache; null only when the system has no thread storage left.
TextCache* ThreadCache() { return Caches().Get(); }

// Expects a filled unique_ptr; returns null while the object has no native handle, which is how a
// remembered failure reads.
template <typename Object>
const Object* Usable(const std::unique_ptr<Object>& object) {
    return object->GetNativeHandle() ? object.get() : nullptr;
}

}  // namespace

const FontFamilyObject* CachedFamily(const std::wstring& face) {
    TextCache* cache = ThreadCache();
    if (!cache) return nullptr;
    // operator[] inserts an empty slot for a new face, so creation runs once per face per thread.
    auto& slot = cache->families[face];
    if (!slot) {
        slot = std::make_unique<FontFamilyObject>();
        if (!face.empty()) slot->CreateFromNameW(face);
    }
    return Usable(slot);
}

const FontObject* CachedFont(const std::wstring& face, float size, int style, int unit) {
    TextCache* cache = ThreadCache();
    if (!cache) return nullptr;
    auto& slot = cache->fonts[FontKey(face, size, style, unit)];
    if (!slot) {
        slot = std::make_unique<FontObject>();
        // Without a family the font stays handle-less and is cached as a failure under this whole
        // key.
        if (const FontFamilyObject* family = CachedFamily(face)) slot->CreateFromFamily(*family, size, style, unit);
    }
    return Usable(slot);
}

const StringFormatObject* CachedFormat(const TextFormat& layout) {
    TextCache* cache = ThreadCache();
    if (!cache) return nullptr;
    auto& slot = cache->formats[layout];
    if (!slot) {
        slot = std::make_unique<StringFormatObject>();
        if (slot->Create(layout.flags)) {
            slot->SetAlignment(layout.alignment);
            slot->SetLineAlignment(layout.lineAlignment);
            slot->SetTrimming(layout.trimming);
        }
    }
    return Usable(slot);
}

const GraphicsObject* MeasuringGraphics() {
    TextCache* cache = ThreadCache();
    if (!cache) return nullptr;
    if (!cache->measuring) {
        cache->pixel = std::make_unique<BitmapObject>();
        cache->measuring = std::make_unique<GraphicsObject>();
        // Both objects live in TextCache, so the one-pixel bitmap lasts as long as the graphics
        // drawn on it.
        if (cache->pixel->CreateBitmap(1, 1)) cache->measuring->CreateFromImage(*cache->pixel);
    }
    return Usable(cache->measuring);
}

const BitmapObject* KeptLayer(const std::vector<std::uint32_t>& key, const std::function<bool(BitmapObject&)>& make) {
    TextCache* cache = ThreadCache();
    if (!cache) return nullptr;
    auto& layers = cache->layers;
    auto found = std::find_if(layers.begin(), layers.end(), [&key](const Layer& layer) { return layer.key == key; });
    if (found == layers.end()) {
        Layer layer{key, std::make_unique<BitmapObject>(), 0};
        // Disposing after a failed make leaves no handle, so the entry stays as a remembered null.
        if (!make(*layer.picture)) layer.picture->Dispose();
        if (layer.picture->GetNativeHandle()) {
            // Example: a 300 × 40 picture counts 300 × 40 × 4 = 48,000 bytes.
            layer.bytes = static_cast<size_t>(layer.picture->GetWidth()) * static_cast<size_t>(layer.picture->GetHeight()) * 4;
        }
        cache->layerBytes += layer.bytes;
        layers.push_front(std::move(layer));
        // Evicts from the least recently used end; size > 1 spares the new entry even when it
        // alone passes kMostLayerBytes, so front() below stays valid.
        while (layers.size() > 1 && (layers.size() > kMostLayers || cache->layerBytes > kMostLayerBytes)) {
            cache->layerBytes -= layers.back().bytes;
            layers.pop_back();
        }
    } else {
        // A hit moves the node to the front without copying its picture.
        layers.splice(layers.begin(), layers, found);
    }
    return Usable(layers.front().picture);
}

void DropThreadTextCache() { Caches().Drop(); }

}  // namespace lumbra
