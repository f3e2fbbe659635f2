/* io_floor_c: the same file input and output as io_floor, written in C, so
 * that it pays nothing before main but the C library's own start: the
 * physical limit of a cfgc or cfgd run (the control file read, the two files
 * written) and of a cfgi set or apply (one record read and written).
 *
 *   io_floor_c [--answer] --read FILE PIECE [--write NAME SIZE]...
 *
 * The options and what they do are io_floor's (see io_floor.cpp): the input
 * read in pieces of PIECE bytes, each output staged beside its target in one
 * write, then, in the reverse order of the --write options, synced, given
 * the old file's mode, closed and renamed over its target. */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

enum { most_outputs = 8, most_name = 4096 };

struct staged_output {
    const char* target;
    char temporary[most_name];
    int fd;
    int existed;
    mode_t mode;
};

static void fail(const char* what) {
    perror(what);
    exit(1);
}

static void usage(void) {
    fputs("usage: io_floor_c [--answer] --read FILE PIECE [--write NAME SIZE]...\n", stderr);
    exit(2);
}

static size_t size_argument(const char* text) {
    char* end = NULL;
    const unsigned long value = strtoul(text, &end, 10);
    if (end == text || *end != '\0' || value == 0) usage();
    return value;
}

static void read_whole(const char* name, size_t piece) {
    const int fd = open(name, O_RDONLY | O_CLOEXEC);
    if (fd < 0) fail(name);
    char* buffer = malloc(piece);
    if (buffer == NULL) fail("memory");
    for (;;) {
        const ssize_t count = read(fd, buffer, piece);
        if (count < 0) fail(name);
        if (count == 0) break;
    }
    free(buffer);
    close(fd);
}

static void start_output(struct staged_output* output, const char* name, size_t size, unsigned serial) {
    struct stat info;
    output->target = name;
    output->existed = 0;
    output->mode = 0;
    if (stat(name, &info) == 0) {
        output->existed = 1;
        output->mode = info.st_mode & 07777;
    }
    if (snprintf(output->temporary, sizeof output->temporary, ".%s.%ld-%u.tmp", name, (long)getpid(), serial) >=
        (int)sizeof output->temporary)
        usage();
    output->fd = open(output->temporary, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (output->fd < 0) fail(output->temporary);
    char* bytes = calloc(size, 1);
    if (bytes == NULL) fail("memory");
    if (write(output->fd, bytes, size) != (ssize_t)size) fail(output->temporary);
    free(bytes);
}

static void finish_output(const struct staged_output* output) {
    if (fsync(output->fd) != 0) fail(output->temporary);
    if (output->existed && fchmod(output->fd, output->mode) != 0) fail(output->temporary);
    if (close(output->fd) != 0) fail(output->temporary);
    if (rename(output->temporary, output->target) != 0) fail(output->target);
}

int main(int argc, char** argv) {
    int answer = 0;
    const char* input = NULL;
    size_t piece = 0;
    const char* names[most_outputs];
    size_t sizes[most_outputs];
    unsigned count = 0;
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--answer") == 0) {
            answer = 1;
        } else if (strcmp(argv[i], "--read") == 0 && i + 2 < argc) {
            input = argv[i + 1];
            piece = size_argument(argv[i + 2]);
            i += 2;
        } else if (strcmp(argv[i], "--write") == 0 && i + 2 < argc && count < most_outputs) {
            names[count] = argv[i + 1];
            sizes[count++] = size_argument(argv[i + 2]);
            i += 2;
        } else {
            usage();
        }
    }
    if (input == NULL) usage();

    if (answer) {
        char key = 0;
        if (read(0, &key, 1) < 0) fail("standard input");
    }
    read_whole(input, piece);
    struct staged_output outputs[most_outputs];
    for (unsigned i = 0; i < count; ++i) start_output(&outputs[i], names[i], sizes[i], i + 1);
    for (unsigned i = count; i-- > 0;) finish_output(&outputs[i]);
    return 0;
}
