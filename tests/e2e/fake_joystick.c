/* A joystick for the end-to-end tests, put in front of the C library with LD_PRELOAD: opening
 * /dev/input/js0 opens the FIFO named by VEX_FAKE_JOYSTICK_FIFO instead, the joystick
 * driver's ioctl questions on it get the answers of a pad with FAKE_AXES axes and
 * FAKE_BUTTONS buttons, and what the test writes into the FIFO (struct js_event records,
 * as the kernel's joystick device sends them) is what the driver reads. Every other file
 * goes to the library as usual. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <linux/joystick.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <unistd.h>

enum { FAKE_AXES = 2, FAKE_BUTTONS = 8 };
static const char FAKE_NAME[] = "Vexmire test pad";
static const char DEVICE[] = "/dev/input/js0";

static int padFd = -1;

static int openFifo(void) {
  const char* fifo = getenv("VEX_FAKE_JOYSTICK_FIFO");
  if (!fifo) {
    errno = ENOENT;
    return -1;
  }
  int (*realOpen)(const char*, int, ...) = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, "open");
  /* Read and write: the FIFO never reads as ended while the test is between two events,
   * and a read finding nothing answers EAGAIN, as the device does. */
  padFd = realOpen(fifo, O_RDWR | O_NONBLOCK);
  return padFd;
}

static int modeOf(int flags, va_list args) { return (flags & O_CREAT) ? va_arg(args, int) : 0; }

int open(const char* path, int flags, ...) {
  if (strcmp(path, DEVICE) == 0) return openFifo();
  va_list args;
  va_start(args, flags);
  const int mode = modeOf(flags, args);
  va_end(args);
  int (*realOpen)(const char*, int, ...) = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, "open");
  return realOpen(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  if (strcmp(path, DEVICE) == 0) return openFifo();
  va_list args;
  va_start(args, flags);
  const int mode = modeOf(flags, args);
  va_end(args);
  int (*realOpen)(const char*, int, ...) = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, "open64");
  return realOpen(path, flags, mode);
}

int openat(int dir, const char* path, int flags, ...) {
  if (strcmp(path, DEVICE) == 0) return openFifo();
  va_list args;
  va_start(args, flags);
  const int mode = modeOf(flags, args);
  va_end(args);
  int (*realOpenat)(int, const char*, int, ...) = (int (*)(int, const char*, int, ...))dlsym(RTLD_NEXT, "openat");
  return realOpenat(dir, path, flags, mode);
}

static int answer(unsigned long request, void* arg) {
  if (request == JSIOCGVERSION) {
    *(unsigned int*)arg = JS_VERSION;
    return 0;
  }
  if (request == JSIOCGAXES) {
    *(unsigned char*)arg = FAKE_AXES;
    return 0;
  }
  if (request == JSIOCGBUTTONS) {
    *(unsigned char*)arg = FAKE_BUTTONS;
    return 0;
  }
  if (_IOC_TYPE(request) == 'j' && _IOC_NR(request) == _IOC_NR(JSIOCGNAME(0))) {
    const size_t room = _IOC_SIZE(request);
    strncpy((char*)arg, FAKE_NAME, room);
    if (room > 0) ((char*)arg)[room - 1] = '\0';
    return (int)strlen((char*)arg);
  }
  errno = EINVAL;
  return -1;
}

int ioctl(int fd, unsigned long request, ...) {
  va_list args;
  va_start(args, request);
  void* arg = va_arg(args, void*);
  va_end(args);
  if (fd >= 0 && fd == padFd) return answer(request, arg);
  int (*realIoctl)(int, unsigned long, ...) = (int (*)(int, unsigned long, ...))dlsym(RTLD_NEXT, "ioctl");
  return realIoctl(fd, request, arg);
}

int close(int fd) {
  if (fd >= 0 && fd == padFd) padFd = -1;
  int (*realClose)(int) = (int (*)(int))dlsym(RTLD_NEXT, "close");
  return realClose(fd);
}
