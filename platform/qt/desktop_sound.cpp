// desktop_sound.cpp: GSettings through GIO opened at run time, XSettings through libxcb, which
// Qt's own X11 support already loads. No Qt header here: GLib's and Qt's names collide.
#include "platform/qt/desktop_sound.h"

#include <gio/gio.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <dlfcn.h>
#include <span>
#include <string>
#include <type_traits>

namespace vz::qt {

// The few functions of GIO (and of GLib and GObject below it) that reading two keys needs,
// looked up in the library opened at the first bell.
struct DesktopSound::Gio {
    void* library = nullptr;
    decltype(&g_main_context_new) contextNew = nullptr;
    decltype(&g_main_context_push_thread_default) pushThreadDefault = nullptr;
    decltype(&g_main_context_pop_thread_default) popThreadDefault = nullptr;
    decltype(&g_main_context_iteration) iteration = nullptr;
    decltype(&g_main_context_unref) contextUnref = nullptr;
    decltype(&g_settings_schema_source_get_default) schemaSource = nullptr;
    decltype(&g_settings_schema_source_lookup) lookup = nullptr;
    decltype(&g_settings_schema_has_key) hasKey = nullptr;
    decltype(&g_settings_schema_unref) schemaUnref = nullptr;
    decltype(&g_settings_new_full) settingsNew = nullptr;
    decltype(&g_settings_get_value) value = nullptr;
    decltype(&g_variant_is_of_type) isOfType = nullptr;
    decltype(&g_variant_get_boolean) boolean = nullptr;
    decltype(&g_variant_get_string) text = nullptr;
    decltype(&g_variant_unref) variantUnref = nullptr;
    decltype(&g_object_unref) objectUnref = nullptr;

    GMainContext* context = nullptr; // where GSettings' change notices for this thread arrive
    GSettings* settings = nullptr;
    bool hasEventSounds = false;
    bool hasThemeName = false;

    bool load() {
        library = ::dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library) return false;
        // The library's own lookup also finds what it was linked against: GLib and GObject.
        const auto find = [this](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(::dlsym(library, name));
            return function != nullptr;
        };
        return find(contextNew, "g_main_context_new") &&
               find(pushThreadDefault, "g_main_context_push_thread_default") &&
               find(popThreadDefault, "g_main_context_pop_thread_default") &&
               find(iteration, "g_main_context_iteration") && find(contextUnref, "g_main_context_unref") &&
               find(schemaSource, "g_settings_schema_source_get_default") &&
               find(lookup, "g_settings_schema_source_lookup") && find(hasKey, "g_settings_schema_has_key") &&
               find(schemaUnref, "g_settings_schema_unref") && find(settingsNew, "g_settings_new_full") &&
               find(value, "g_settings_get_value") && find(isOfType, "g_variant_is_of_type") &&
               find(boolean, "g_variant_get_boolean") && find(text, "g_variant_get_string") &&
               find(variantUnref, "g_variant_unref") && find(objectUnref, "g_object_unref");
    }

    // The desktop's sound settings, or false where this GIO has no such schema. A missing schema
    // is asked for by name first: GIO ends the program when a GSettings is made without one.
    bool open() {
        context = contextNew();
        pushThreadDefault(context);
        GSettingsSchemaSource* source = schemaSource();
        GSettingsSchema* schema = source ? lookup(source, "org.gnome.desktop.sound", TRUE) : nullptr;
        if (!schema) return false;
        hasEventSounds = hasKey(schema, "event-sounds");
        hasThemeName = hasKey(schema, "theme-name");
        settings = settingsNew(schema, nullptr, nullptr);
        schemaUnref(schema);
        return settings != nullptr;
    }

    // A key's value where it has the expected type; what a damaged store gives is not read.
    template <typename T> std::optional<T> read(const char* key, const GVariantType* type) {
        GVariant* v = value(settings, key);
        if (!v) return std::nullopt;
        std::optional<T> result;
        if (isOfType(v, type)) {
            if constexpr (std::is_same_v<T, bool>)
                result = boolean(v) != FALSE;
            else
                result = std::string(text(v, nullptr));
        }
        variantUnref(v);
        return result;
    }

    ~Gio() {
        if (settings) objectUnref(settings);
        if (context) {
            popThreadDefault(context);
            contextUnref(context);
        }
        // GLib cannot be unloaded; the library stays until the program ends.
    }
};

DesktopSound::DesktopSound(xcb_connection_t* x11) : x11_(x11) {}

DesktopSound::~DesktopSound() = default;

SoundChoice DesktopSound::ask() {
    return ChooseSound(askGSettings(), askXSettings());
}

std::optional<SoundSettings> DesktopSound::askGSettings() {
    if (!gioTried_) {
        gioTried_ = true;
        auto gio = std::make_unique<Gio>();
        if (gio->load() && gio->open()) gio_ = std::move(gio);
    }
    if (!gio_) return std::nullopt;
    // Change notices (the keyfile back end watches its file) are taken in first, so a change
    // made while the game runs counts from this bell on.
    while (gio_->iteration(gio_->context, FALSE)) {
    }
    SoundSettings s;
    if (gio_->hasEventSounds) s.eventSounds = gio_->read<bool>("event-sounds", G_VARIANT_TYPE_BOOLEAN);
    if (gio_->hasThemeName) s.themeName = gio_->read<std::string>("theme-name", G_VARIANT_TYPE_STRING);
    return s;
}

namespace {

std::uint32_t internAtom(xcb_connection_t* c, const std::string& name) {
    xcb_generic_error_t* error = nullptr;
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()), &error);
    std::free(error);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// The screen the display names ("host:0.1" is screen 1); the first where it names none.
int displayScreen() {
    int screen = 0;
    char* host = nullptr;
    int display = 0;
    if (!xcb_parse_display(nullptr, &host, &display, &screen)) screen = 0;
    std::free(host);
    return screen;
}

// A property this large is no desktop's settings.
constexpr std::uint32_t kLongestProperty = 256 * 1024;

} // namespace

std::optional<SoundSettings> DesktopSound::askXSettings() {
    if (!x11_ || xcb_connection_has_error(x11_)) return std::nullopt;
    if (selection_ == XCB_ATOM_NONE || property_ == XCB_ATOM_NONE) {
        selection_ = internAtom(x11_, "_XSETTINGS_S" + std::to_string(displayScreen()));
        property_ = internAtom(x11_, "_XSETTINGS_SETTINGS");
        if (selection_ == XCB_ATOM_NONE || property_ == XCB_ATOM_NONE) return std::nullopt;
    }
    // Every error comes back here with its reply rather than among the window's events.
    xcb_generic_error_t* error = nullptr;
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(x11_, xcb_get_selection_owner(x11_, selection_), &error);
    std::free(error);
    const xcb_window_t manager = owner ? owner->owner : xcb_window_t{XCB_WINDOW_NONE};
    std::free(owner);
    if (manager == XCB_WINDOW_NONE) return std::nullopt; // no manager runs

    error = nullptr;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        x11_, xcb_get_property(x11_, 0, manager, property_, property_, 0, kLongestProperty / 4), &error);
    std::free(error); // the manager went away meanwhile
    std::optional<SoundSettings> settings;
    if (reply && reply->type == property_ && reply->format == 8 && reply->bytes_after == 0) {
        const auto* bytes = static_cast<const std::uint8_t*>(xcb_get_property_value(reply));
        settings =
            ReadXSettings(std::span(bytes, static_cast<std::size_t>(xcb_get_property_value_length(reply))));
    }
    std::free(reply);
    return settings;
}

} // namespace vz::qt
