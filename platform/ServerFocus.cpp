/*
 * Queries the X server over the XCB connection Qt already holds, to learn where typed keys go when
 * no window manager runs. connect fetches the connection, the first screen's root and the
 * _NET_SUPPORTING_WM_CHECK atom once. keysUnderPointer asks for the input focus, checks
 * windowManagerRuns, and only then queries the pointer. Each reply is wrapped in Freed, so it is
 * released with free on every return.
 */
#include "platform/ServerFocus.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {
// Owns one XCB reply, which XCB allocates with malloc: the destructor frees it, and a null reply
// (a failed request) tests false.
template <class Reply> struct Freed {
    Reply* reply;
    ~Freed() { std::free(reply); }
    Reply* operator->() const { return reply; }
    explicit operator bool() const { return reply != nullptr; }
};
} // namespace

std::shared_ptr<ServerFocus> ServerFocus::connect() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || xcb_connection_has_error(connection))
        return nullptr;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    const Freed<xcb_intern_atom_reply_t> atom{xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr)};
    if (!screen || !atom)
        return nullptr;
    return std::shared_ptr<ServerFocus>(new ServerFocus(connection, screen->root, atom->atom));
}

ServerFocus::ServerFocus(xcb_connection_t* connection, uint32_t root, uint32_t wmCheckAtom)
    : connection_(connection), root_(root), wmCheckAtom_(wmCheckAtom) {}

bool ServerFocus::windowManagerRuns() const {
    const Freed<xcb_get_property_reply_t> property{xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, root_, wmCheckAtom_, XCB_ATOM_WINDOW, 0, 1),
        nullptr)};
    // A missing property, or one shorter than one window id, means no window manager claims to
    // run.
    if (!property || xcb_get_property_value_length(property.reply) < int(sizeof(uint32_t)))
        return false;
    // A window manager that has gone may leave its word behind, naming a window that is gone.
    const uint32_t named = *static_cast<const uint32_t*>(xcb_get_property_value(property.reply));
    const Freed<xcb_get_window_attributes_reply_t> there{xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, named), nullptr)};
    return bool(there);
}

std::optional<WId> ServerFocus::keysUnderPointer() const {
    const Freed<xcb_get_input_focus_reply_t> focus{
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)};
    if (!focus)
        return std::nullopt;
    const uint32_t window = focus->focus;
    // Focus on PointerRoot or on the root both send keys to the window under the pointer.
    const bool followsPointer = window == XCB_INPUT_FOCUS_POINTER_ROOT || window == root_;
    // Focus on a real window, or a running window manager, gives nullopt. Focus None with no
    // manager goes on to return 0: keys go nowhere.
    if ((window != XCB_NONE && !followsPointer) || windowManagerRuns())
        return std::nullopt;
    if (!followsPointer)
        return WId(0);
    const Freed<xcb_query_pointer_reply_t> pointer{
        xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, root_), nullptr)};
    // A pointer on another screen, or not known: the keys may reach some window there.
    if (!pointer || !pointer->same_screen)
        return std::nullopt;
    // child is the root's child under the pointer, or 0 (XCB_NONE) when the pointer is over the
    // root itself.
    return WId(pointer->child);
}

std::vector<WId> ServerFocus::stacking() const {
    const Freed<xcb_query_tree_reply_t> tree{
        xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr)};
    if (!tree)
        return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.reply);
    // The X server lists the root's children in stacking order, bottom first, which is the order
    // stacking promises.
    return std::vector<WId>(children, children + xcb_query_tree_children_length(tree.reply));
}
