/* map_timer: how long a program takes from exec to its first top-level window
 * being mapped on the X display, first painted, and painted.
 *
 *   map_timer [-s SETTLE_MS] [-q QUIET_MS] [-t TIMEOUT_MS] PROGRAM [ARG...]
 *
 * The clock starts just before the fork. "Mapped": the MapNotify of a
 * top-level (not override-redirect) window whose _NET_WM_PID is the child's.
 * "First paint": the first X damage event of that window. "Painted": the last
 * damage event of the first burst, the burst ending once QUIET_MS (default
 * 100) pass without one; shorter than a caret's blink (500 ms), longer than
 * the gap between a window's first and second repaint. The damage object is
 * created as soon as a top-level window is mapped, before its owner is known,
 * so that the server's own painting at the map is not counted while the
 * program's first drawing, which answers the map's Expose, is; nor is the
 * whole window that the server reports damaged on creating the object.
 *
 * Then the program stays up until SETTLE_MS (default 600) after the map, so
 * that its peak memory includes painting, and is asked to close
 * (WM_DELETE_WINDOW, as a window manager would); it is killed if it has not
 * ended TIMEOUT_MS (default 5000) later. TIMEOUT_MS also bounds the wait for
 * the map and for the end of the burst. No polling: the timer sleeps in poll()
 * on the X connection and on a pipe that SIGCHLD writes to.
 *
 * Prints one line on stdout:
 *   map_us=<us> first_paint_us=<us> painted_us=<us> closed=<yes|killed|abnormal>
 * Exit status 0 on success; 1 if the program ended or timed out before being
 * painted, or the display has no DAMAGE extension; 2 on a usage error. Meant
 * for a display without a window manager (Xvfb), which would reparent the
 * window into a frame.
 */
#define _POSIX_C_SOURCE 200809L
#define _DEFAULT_SOURCE

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static int child_pipe[2] = {-1, -1};

static void on_sigchld(int sig) {
  (void)sig;
  int saved = errno;
  char c = 0;
  ssize_t ignored = write(child_pipe[1], &c, 1);
  (void)ignored;
  errno = saved;
}

static long long now_us(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return (long long)ts.tv_sec * 1000000LL + ts.tv_nsec / 1000;
}

/* The _NET_WM_PID of a window, or 0 when it has none. */
static long window_pid(Display* dpy, Window w, Atom net_wm_pid) {
  Atom type;
  int format;
  unsigned long n, after;
  unsigned char* data = NULL;
  long pid = 0;
  if (XGetWindowProperty(dpy, w, net_wm_pid, 0, 1, False, XA_CARDINAL, &type, &format, &n, &after,
                         &data) == Success &&
      data != NULL && format == 32 && n == 1)
    pid = (long)*(unsigned long*)data;
  if (data != NULL) XFree(data);
  return pid;
}

/* The damage of `window` already queued: what creating its damage object
 * reports, read with the reply to the round trip that followed it. */
static Bool is_damage_of(Display* dpy, XEvent* ev, XPointer arg) {
  (void)dpy;
  const Window* w = (const Window*)arg;
  return (Window)ev->type == w[1] + XDamageNotify && ((XDamageNotifyEvent*)ev)->drawable == w[0];
}

/* Ignores errors about windows that vanished between event and request. */
static int quiet_errors(Display* dpy, XErrorEvent* e) {
  (void)dpy;
  (void)e;
  return 0;
}

/* Waits until the X connection has input, the child has ended, or deadline_us
 * passes. Returns 1 for X input, 2 for the child, 0 at the deadline. */
static int wait_for(Display* dpy, long long deadline_us) {
  for (;;) {
    if (XPending(dpy) > 0) return 1;
    long long left = deadline_us - now_us();
    if (left <= 0) return 0;
    struct pollfd fds[2] = {{ConnectionNumber(dpy), POLLIN, 0}, {child_pipe[0], POLLIN, 0}};
    int r = poll(fds, 2, (int)((left + 999) / 1000));
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return 0;
    if (fds[1].revents & POLLIN) return 2;
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
      if (XPending(dpy) > 0) return 1;
      if (fds[0].revents & (POLLHUP | POLLERR)) return 0;
    }
  }
}

static int parse_ms(const char* s, long* out) {
  char* end;
  errno = 0;
  long v = strtol(s, &end, 10);
  if (errno != 0 || *s == '\0' || *end != '\0' || v < 0) return 0;
  *out = v;
  return 1;
}

static void drain(Display* dpy) {
  while (XPending(dpy) > 0) {
    XEvent ev;
    XNextEvent(dpy, &ev);
  }
}

int main(int argc, char* argv[]) {
  long settle_ms = 600, quiet_ms = 100, timeout_ms = 5000;
  int opt;
  while ((opt = getopt(argc, argv, "+s:q:t:")) != -1) {
    if (opt == 's' && parse_ms(optarg, &settle_ms)) continue;
    if (opt == 'q' && parse_ms(optarg, &quiet_ms)) continue;
    if (opt == 't' && parse_ms(optarg, &timeout_ms)) continue;
    optind = argc + 1;
    break;
  }
  if (optind >= argc) {
    fprintf(stderr, "usage: %s [-s SETTLE_MS] [-q QUIET_MS] [-t TIMEOUT_MS] PROGRAM [ARG...]\n",
            argv[0]);
    return 2;
  }

  Display* dpy = XOpenDisplay(NULL);
  if (dpy == NULL) {
    fprintf(stderr, "map_timer: cannot open display \"%s\"\n", XDisplayName(NULL));
    return 1;
  }
  int damage_event, damage_error;
  if (!XDamageQueryExtension(dpy, &damage_event, &damage_error)) {
    fprintf(stderr, "map_timer: the display has no DAMAGE extension\n");
    return 1;
  }
  XSetErrorHandler(quiet_errors);
  Window root = DefaultRootWindow(dpy);
  Atom net_wm_pid = XInternAtom(dpy, "_NET_WM_PID", False);
  Atom wm_protocols = XInternAtom(dpy, "WM_PROTOCOLS", False);
  Atom wm_delete = XInternAtom(dpy, "WM_DELETE_WINDOW", False);
  XSelectInput(dpy, root, SubstructureNotifyMask);
  XSync(dpy, False);
  fcntl(ConnectionNumber(dpy), F_SETFD, FD_CLOEXEC);

  if (pipe(child_pipe) != 0) return perror("pipe"), 1;
  fcntl(child_pipe[0], F_SETFD, FD_CLOEXEC);
  fcntl(child_pipe[1], F_SETFD, FD_CLOEXEC);
  fcntl(child_pipe[1], F_SETFL, O_NONBLOCK);
  struct sigaction sa;
  memset(&sa, 0, sizeof sa);
  sa.sa_handler = on_sigchld;
  sa.sa_flags = SA_NOCLDSTOP | SA_RESTART;
  sigaction(SIGCHLD, &sa, NULL);

  long long start = now_us();
  pid_t child = fork();
  if (child < 0) return perror("fork"), 1;
  if (child == 0) {
    execvp(argv[optind], argv + optind);
    perror(argv[optind]);
    _exit(127);
  }

  /* Map, first damage, end of the first burst; a window's damage object is
   * made at its map, before the round trip that asks whose it is. */
  Window window = None;
  long long mapped = 0, first = 0, last = 0;
  long long deadline = start + timeout_ms * 1000LL;
  int ended = 0;
  while (!ended && (first == 0 || now_us() - last < quiet_ms * 1000LL)) {
    long long until = first == 0 ? deadline : last + quiet_ms * 1000LL;
    int r = wait_for(dpy, until < deadline ? until : deadline);
    if (r == 2) ended = 1;
    if (r == 0 && (first == 0 || now_us() >= deadline)) break;
    while (XPending(dpy) > 0) {
      XEvent ev;
      XNextEvent(dpy, &ev);
      long long t = now_us();
      if (ev.type == damage_event + XDamageNotify) {
        if (window != None && ((XDamageNotifyEvent*)&ev)->drawable == window) {
          if (first == 0) first = t;
          last = t;
        }
      } else if (ev.type == MapNotify && window == None && ev.xmap.event == root &&
                 !ev.xmap.override_redirect) {
        XDamageCreate(dpy, ev.xmap.window, XDamageReportRawRectangles);
        XFlush(dpy);
        if (window_pid(dpy, ev.xmap.window, net_wm_pid) == (long)child) {
          window = ev.xmap.window;
          mapped = t;
          Window arg[2] = {window, (Window)damage_event};
          XEvent created;
          while (XCheckIfEvent(dpy, &created, is_damage_of, (XPointer)arg)) {
          }
        }
      }
    }
  }
  if (first == 0) {
    fprintf(stderr, "map_timer: %s before the window was %s\n",
            ended ? "the program ended" : "timed out", window == None ? "mapped" : "painted");
    if (!ended) kill(child, SIGKILL);
    waitpid(child, NULL, 0);
    return 1;
  }

  /* Let the program go idle; only its memory is of interest now. */
  const char* closed = "yes";
  deadline = mapped + settle_ms * 1000LL;
  while (!ended) {
    int r = wait_for(dpy, deadline);
    if (r == 0) break;
    if (r == 2) ended = 1;
    drain(dpy);
  }
  if (!ended) {
    XEvent msg;
    memset(&msg, 0, sizeof msg);
    msg.xclient.type = ClientMessage;
    msg.xclient.window = window;
    msg.xclient.message_type = wm_protocols;
    msg.xclient.format = 32;
    msg.xclient.data.l[0] = (long)wm_delete;
    msg.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, window, False, NoEventMask, &msg);
    XFlush(dpy);
    deadline = now_us() + timeout_ms * 1000LL;
    for (;;) {
      int r = wait_for(dpy, deadline);
      if (r == 2) break;
      if (r == 0) {
        kill(child, SIGKILL);
        closed = "killed";
        break;
      }
      drain(dpy);
    }
  }

  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (strcmp(closed, "yes") == 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
    closed = "abnormal";
  printf("map_us=%lld first_paint_us=%lld painted_us=%lld closed=%s\n", mapped - start,
         first - start, last - start, closed);
  XCloseDisplay(dpy);
  return 0;
}
