/* The floor of a conversion: read the codeplug image, then write bytes given beforehand to each
 * output with the same safe-save steps as the program (temporary file beside the target, fsync,
 * rename over the target, fsync of the folder). No decoding and no workbook building.
 *
 *   safe_save_floor IMAGE OUTDIR SOURCE... : each SOURCE file's bytes go to OUTDIR/<its name>
 */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

enum { kImageSize = 262709 };

/* Reads the whole file into a new block; NULL on failure. */
static unsigned char* ReadAll(const char* path, size_t* size) {
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  struct stat st;
  if (fd < 0 || fstat(fd, &st) != 0) return NULL;
  unsigned char* data = malloc((size_t)st.st_size + 1);
  size_t got = 0;
  while (data != NULL && got < (size_t)st.st_size) {
    ssize_t n = read(fd, data + got, (size_t)st.st_size - got);
    if (n <= 0) break;
    got += (size_t)n;
  }
  close(fd);
  *size = got;
  return data;
}

static int WriteAll(int fd, const unsigned char* data, size_t size) {
  while (size > 0) {
    ssize_t n = write(fd, data, size);
    if (n <= 0) return 0;
    data += n;
    size -= (size_t)n;
  }
  return 1;
}

/* Writes data to dir/name through a temporary file, then makes the rename durable. */
static int SafeSave(const char* dir, const char* name, const unsigned char* data, size_t size) {
  char target[4096];
  char temp[4096];
  snprintf(target, sizeof target, "%s/%s", dir, name);
  snprintf(temp, sizeof temp, "%s/.%s.XXXXXX", dir, name);
  int fd = mkstemp(temp);
  if (fd < 0) return 0;
  int ok = WriteAll(fd, data, size) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  ok = ok && rename(temp, target) == 0;
  if (!ok) {
    unlink(temp);
    return 0;
  }
  int dfd = open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ok = dfd >= 0 && fsync(dfd) == 0;
  if (dfd >= 0) close(dfd);
  return ok;
}

int main(int argc, char** argv) {
  if (argc < 4) {
    fprintf(stderr, "usage: safe_save_floor IMAGE OUTDIR SOURCE...\n");
    return 2;
  }
  size_t image_size = 0;
  unsigned char* image = ReadAll(argv[1], &image_size);
  if (image == NULL || image_size < kImageSize) return 1;
  free(image);
  for (int i = 3; i < argc; ++i) {
    size_t size = 0;
    unsigned char* data = ReadAll(argv[i], &size);
    const char* slash = strrchr(argv[i], '/');
    int ok = data != NULL && SafeSave(argv[2], slash ? slash + 1 : argv[i], data, size);
    free(data);
    if (!ok) return 1;
  }
  return 0;
}
