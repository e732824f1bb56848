// Times programs from their start to the moment the X server maps their first window of a
// given title (or, under a window manager, the frame it has put that window in), each started
// in turn, so that the machine's load falls on all of them alike.
//
//     maptime RUNS TITLE PROGRAM [TITLE PROGRAM ...]
//
// The first program is the yardstick: each other one is also given as a ratio to it, the
// median of the ratios of the runs made one after the other. A program is stopped (SIGTERM to
// its process group) as soon as its window has mapped.

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

struct Program {
    std::string title;
    std::string path;
    std::vector<double> milliseconds;
};

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T> using XcbReply = std::unique_ptr<T, FreeDeleter>;

xcb_atom_t atom(xcb_connection_t* x, const char* name) {
    XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

std::string property(xcb_connection_t* x, xcb_window_t window, xcb_atom_t name) {
    XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr));
    if (!reply)
        return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<size_t>(xcb_get_property_value_length(reply.get())));
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

class Timer {
  public:
    explicit Timer(xcb_connection_t* x) : x_(x) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
        netWmName_ = atom(x, "_NET_WM_NAME");
        xcb_flush(x);
    }

    // Milliseconds from the start of `program` to the map of its window; nothing when it ended
    // or took longer than `limit` before.
    std::optional<double> time(const Program& program, std::chrono::seconds limit) {
        drain();
        const Clock::time_point start = Clock::now();
        const pid_t child = fork();
        if (child == 0) {
            setpgid(0, 0);
            execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
            std::perror(program.path.c_str());
            _exit(127);
        }
        if (child < 0)
            return std::nullopt;
        setpgid(child, child);
        std::optional<double> mapped;
        while (!mapped && Clock::now() - start < limit) {
            pollfd fd{xcb_get_file_descriptor(x_), POLLIN, 0};
            poll(&fd, 1, 50);
            while (xcb_generic_event_t* event = xcb_poll_for_event(x_)) {
                const Clock::time_point at = Clock::now();
                if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && !mapped) {
                    const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                    if (holdsTitled(map->window, program.title, 0))
                        mapped = std::chrono::duration<double, std::milli>(at - start).count();
                }
                std::free(event);
            }
            if (!mapped && waitpid(child, nullptr, WNOHANG) == child)
                return std::nullopt;
        }
        kill(-child, SIGTERM);
        waitpid(child, nullptr, 0);
        return mapped;
    }

  private:
    void drain() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x_))
            std::free(event);
    }
    // Whether the window or one inside it bears the title: on bare X the program's own window
    // maps on the root, under a window manager the frame it has been put in.
    bool holdsTitled(xcb_window_t window, const std::string& title, int depth) {
        if (titled(window, title))
            return true;
        if (depth == MaxDepth)
            return false;
        XcbReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(x_, xcb_query_tree(x_, window), nullptr));
        if (!tree)
            return false;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        const int count = xcb_query_tree_children_length(tree.get());
        for (int i = 0; i < count; ++i)
            if (holdsTitled(children[i], title, depth + 1))
                return true;
        return false;
    }
    bool titled(xcb_window_t window, const std::string& title) {
        for (xcb_atom_t name : {netWmName_, static_cast<xcb_atom_t>(XCB_ATOM_WM_NAME)})
            if (name != XCB_ATOM_NONE &&
                property(x_, window, name).find(title) != std::string::npos)
                return true;
        return false;
    }
    // Frames nest the program's window a level or two deep; deeper ones are not looked into.
    static constexpr int MaxDepth = 3;
    xcb_connection_t* x_;
    xcb_atom_t netWmName_ = XCB_ATOM_NONE;
};
} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: %s RUNS TITLE PROGRAM [TITLE PROGRAM ...]\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<Program> programs;
    for (int i = 2; i + 1 < argc; i += 2)
        programs.push_back({argv[i], argv[i + 1], {}});

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "maptime: no X display\n");
        return 2;
    }
    Timer timer(x);
    // One run of each first, unmeasured: the files are read from the disk once.
    for (const Program& program : programs)
        timer.time(program, std::chrono::seconds(30));
    for (int run = 0; run < runs; ++run)
        for (Program& program : programs) {
            const std::optional<double> ms = timer.time(program, std::chrono::seconds(30));
            if (!ms) {
                std::fprintf(stderr, "maptime: %s showed no window \"%s\"\n", program.path.c_str(),
                             program.title.c_str());
                return 1;
            }
            program.milliseconds.push_back(*ms);
            usleep(200000);
        }
    xcb_disconnect(x);

    std::printf("%-40s %10s %10s %10s %8s\n", "program", "median ms", "min ms", "max ms", "ratio");
    for (const Program& program : programs) {
        std::vector<double> ratios;
        for (int run = 0; run < runs; ++run)
            ratios.push_back(program.milliseconds[size_t(run)] /
                             programs.front().milliseconds[size_t(run)]);
        const auto [least, most] =
            std::minmax_element(program.milliseconds.begin(), program.milliseconds.end());
        std::printf("%-40s %10.1f %10.1f %10.1f %8.2f\n", program.path.c_str(),
                    median(program.milliseconds), *least, *most, median(ratios));
    }
    return 0;
}
