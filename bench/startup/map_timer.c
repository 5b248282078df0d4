/* map_timer: how long a program takes from exec to its first top-level window
 * being mapped on the X display, and how much resident memory it peaked at.
 *
 *   map_timer [-k] [-s SETTLE_MS] [-t TIMEOUT_MS] PROGRAM [ARG...]
 *
 * Selects SubstructureNotifyMask on the root window, then forks and execs
 * PROGRAM. The clock starts just before the fork and stops when the server
 * reports the MapNotify of a top-level (not override-redirect) window whose
 * _NET_WM_PID is the child's. No polling: the timer sleeps in poll() on the X
 * connection and on a pipe that SIGCHLD writes to.
 *
 * After the map it leaves the program alone for SETTLE_MS (default 500), so
 * that the first paint and whatever follows it count towards the peak memory,
 * then asks the window to close (WM_DELETE_WINDOW, as a window manager would)
 * and waits up to TIMEOUT_MS (default 5000) for the program to end, killing it
 * if it does not. The same TIMEOUT_MS bounds the wait for the map. With -k it
 * kills the program as soon as the window is mapped instead, so that a
 * profiler around the timer sees the start-up and nothing after it.
 *
 * Prints one line on stdout:
 *   map_us=<microseconds> maxrss_kib=<peak resident KiB> closed=<yes|killed|abnormal>
 * ("abnormal": closed, but the exit status was not 0.)
 * Exit status 0 on success; 1 if the program ended or timed out before
 * mapping a window, or if the display cannot be opened; 2 on a usage error.
 * Meant for a display without a window manager (Xvfb): a manager would
 * reparent the window into its frame, and the root would see only the frame.
 */
#define _POSIX_C_SOURCE 200809L
#define _DEFAULT_SOURCE

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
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

/* Ignores errors about windows that vanished between event and query. */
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

int main(int argc, char* argv[]) {
  long settle_ms = 500, timeout_ms = 5000;
  int kill_at_map = 0;
  int opt;
  while ((opt = getopt(argc, argv, "+ks:t:")) != -1) {
    if (opt == 'k') {
      kill_at_map = 1;
      continue;
    }
    if (opt == 's' && parse_ms(optarg, &settle_ms)) continue;
    if (opt == 't' && parse_ms(optarg, &timeout_ms)) continue;
    optind = argc + 1;
    break;
  }
  if (optind >= argc) {
    fprintf(stderr, "usage: %s [-k] [-s SETTLE_MS] [-t TIMEOUT_MS] PROGRAM [ARG...]\n", argv[0]);
    return 2;
  }

  Display* dpy = XOpenDisplay(NULL);
  if (dpy == NULL) {
    fprintf(stderr, "map_timer: cannot open display \"%s\"\n", XDisplayName(NULL));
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

  Window window = None;
  long long mapped = 0;
  long long deadline = start + timeout_ms * 1000LL;
  while (window == None) {
    int r = wait_for(dpy, deadline);
    if (r != 1) {
      fprintf(stderr, "map_timer: %s before a window was mapped\n",
              r == 2 ? "the program ended" : "timed out");
      if (r == 0) kill(child, SIGKILL);
      waitpid(child, NULL, 0);
      return 1;
    }
    XEvent ev;
    XNextEvent(dpy, &ev);
    if (ev.type != MapNotify || ev.xmap.event != root || ev.xmap.override_redirect) continue;
    long long t = now_us();
    if (window_pid(dpy, ev.xmap.window, net_wm_pid) == (long)child) {
      window = ev.xmap.window;
      mapped = t;
    }
  }

  /* Let the program paint and go idle; only its memory is of interest now. */
  deadline = mapped + settle_ms * 1000LL;
  int ended = 0;
  const char* closed = "yes";
  if (kill_at_map) {
    kill(child, SIGKILL);
    ended = 1;
    closed = "killed";
  }
  while (!ended) {
    int r = wait_for(dpy, deadline);
    if (r == 0) break;
    if (r == 2) ended = 1;
    while (XPending(dpy) > 0) {
      XEvent ev;
      XNextEvent(dpy, &ev);
    }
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
      while (XPending(dpy) > 0) {
        XEvent ev;
        XNextEvent(dpy, &ev);
      }
    }
  }

  int status = 0;
  struct rusage ru;
  memset(&ru, 0, sizeof ru);
  while (wait4(child, &status, 0, &ru) < 0 && errno == EINTR) {
  }
  if (strcmp(closed, "yes") == 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
    closed = "abnormal";
  printf("map_us=%lld maxrss_kib=%ld closed=%s\n", mapped - start, ru.ru_maxrss, closed);
  XCloseDisplay(dpy);
  return 0;
}
