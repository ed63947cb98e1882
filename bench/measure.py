"""Measures indexing, searching and the viewer on a manual. scripts/bench runs it.

Usage: measure.py PROGRAM_FOLDER MANUAL_FOLDER
"""
import contextlib
import html
import json
import mmap
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path
from statistics import median

INDEX_SUFFIXES = {"idx": " idx", "helpindex": ".helpindex"}
BOOK_COUNT = 100
QUERY_COUNT = 200
INDEXING_RUNS = 5
VIEWER_RUNS = 9
SETTLING_SECONDS = 2

# The first page counts as shown once a stretch of the screen has its background colour.
TITLE_PAGE = """<html><head><title>{0}</title><meta name="OrvexTitle" content="{0}"></head>
<body style="background: #12ab34"><h1>{0}</h1></body></html>"""
BACKGROUND_PIXEL = re.compile(rb"(\x34\xab\x12.){64}", re.DOTALL)
SCREEN_WIDTH, SCREEN_HEIGHT = 1024, 768

programs, manual = (Path(argument).resolve() for argument in sys.argv[1:])
pages = sorted(page for page in manual.rglob("*.html") if not page.is_symlink())
missed = []


def report(what, figure, unit, limit=None):
    verdict = "" if limit is None else f"at most {limit}"
    if limit is not None and figure > limit:
        verdict += ": MISSED"
        missed.append(what)
    print(f"{what:58}{figure:9.2f} {unit:6}{verdict}", flush=True)


def output_of(program, *arguments, lines=()):
    return subprocess.run([programs / program, *arguments], input="\n".join(lines), text=True,
                          stdout=subprocess.PIPE, check=True).stdout


def sample_queries():
    """The last one, two or three words of titles from all over the manual."""
    titles = (re.search(r"(?is)<title>(.*?)</title>", page.read_text(errors="replace"))
              for page in pages[::max(len(pages) // QUERY_COUNT, 1)])
    words = (re.findall(r"[a-z]{3,}", html.unescape(title[1]).lower()) for title in titles if title)
    return [" ".join(each[-1 - number % 3:]) for number, each in enumerate(filter(None, words))]


def copy_pages(some, folder):
    for page in some:
        copy = folder / page.relative_to(manual)
        copy.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(page, copy)


def index(book, kind):
    """Returns the seconds and the peak megabytes of the whole process."""
    start = time.perf_counter()
    indexer = subprocess.Popen([programs / "vandrel-index", "--quiet", "--format", kind, book])
    _, status, usage = os.wait4(indexer.pid, 0)
    if status != 0:
        sys.exit(f"cannot index {book}")
    return time.perf_counter() - start, usage.ru_maxrss / 1024


def measure_one_book(scratch, kind, queries):
    book = scratch / "Manual"
    copy_pages(pages, book / "0")
    seconds = median(index(book, kind)[0] for _ in range(INDEXING_RUNS))
    file = book / (book.name + INDEX_SUFFIXES[kind])
    report(f"{kind}: indexing {len(pages)} pages", seconds, "s")
    report(f"{kind}: the file", file.stat().st_size / 1e6, "MB")
    times = output_of("vandrel-query", "--time", file, lines=queries)
    report(f"{kind}: a search, median", float(times.split()[0]), "µs")

    for copy in range(1, 10):
        copy_pages(pages, book / str(copy))
    longer, megabytes = index(book, kind)
    report(f"{kind}: indexing ten times the pages", longer / seconds, "times", 12)
    report(f"{kind}: its peak memory", megabytes, "MB", 300)


def install_books(kind):
    """Deals the manual's pages out to books in the user's help folder, and returns their folders."""
    shelf = Path(os.environ["XDG_DATA_HOME"], "vandrel", "Help")
    books = [shelf / f"Book{number}" for number in range(BOOK_COUNT)]
    for number, book in enumerate(books):
        book.mkdir(parents=True)
        (book / "index.html").write_text(TITLE_PAGE.format(book.name))
        copy_pages(pages[number::BOOK_COUNT], book / "pages")
        index(book, kind)
    return books


def measure_many_books(books, kind, queries):
    queries = queries[::4]
    runs = json.loads(output_of(
        "vandrel-bench", "--benchmark_format=json", "--benchmark_repetitions=3",
        *(book.name for book in books), lines=queries))["benchmarks"]
    if any(run.get("error_occurred") for run in runs):
        sys.exit("the installed books cannot be searched")
    together, alone = (run["real_time"] / len(queries) for run in runs
                       if run.get("aggregate_name") == "median")
    report(f"{kind}: a search of {len(books)} books", together, "ms")
    report(f"{kind}: the same over the sum of searching each alone", together / alone, "times", 1.5)


@contextlib.contextmanager
def running(*command, **options):
    """Runs a program, and ends it afterwards together with the processes that it started."""
    with subprocess.Popen(command, start_new_session=True, **options) as process:
        try:
            yield process
        finally:
            with contextlib.suppress(ProcessLookupError):
                os.killpg(process.pid, signal.SIGTERM)


@contextlib.contextmanager
def virtual_screen(scratch):
    """Starts an X server, and gives a function that tells whether it shows a title page."""
    with running("Xvfb", "-displayfd", "1", "-noreset", "-fbdir", scratch, "-screen", "0",
                 f"{SCREEN_WIDTH}x{SCREEN_HEIGHT}x24", stdout=subprocess.PIPE, text=True) as server:
        os.environ.update(DISPLAY=":" + server.stdout.readline().strip(), QT_QPA_PLATFORM="xcb")
        with open(scratch / "Xvfb_screen0", "rb") as file:
            pixels = mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ)
        row = 4 * SCREEN_WIDTH
        middle = len(pixels) - row * SCREEN_HEIGHT // 2
        yield lambda: BACKGROUND_PIXEL.search(pixels[middle:middle + row]) is not None


def wait_until(condition):
    deadline = time.monotonic() + 60
    while not condition():
        if time.monotonic() > deadline:
            sys.exit("the screen does not show what it should")
        time.sleep(0.002)


def megabytes_of_session(leader):
    """Counts the pages that processes share in proportion."""
    kilobytes = 0
    for process in Path("/proc").glob("[0-9]*"):
        with contextlib.suppress(OSError):
            if os.getsid(int(process.name)) == leader:
                sizes = (process / "smaps_rollup").read_text()
                kilobytes += int(re.search(r"Pss: +(\d+)", sizes)[1])
    return kilobytes / 1024


def register_books(page, is_shown):
    """The viewer finds the books at its first start, and writes its cache when it is told to quit."""
    with running(programs / "lumendex", page, stderr=subprocess.DEVNULL) as viewer:
        wait_until(is_shown)
        subprocess.run(["xdotool", "search", "--onlyvisible", "--name", page.parent.name,
                        "windowfocus", "--sync", "key", "ctrl+q"], check=True)
        viewer.wait(timeout=60)


def start(program, page, is_shown):
    """Returns the seconds until the page is on the screen, and the megabytes a little later."""
    wait_until(lambda: not is_shown())
    begin = time.perf_counter()
    with running(programs / program, page, stderr=subprocess.DEVNULL) as process:
        wait_until(is_shown)
        seconds = time.perf_counter() - begin
        time.sleep(SETTLING_SECONDS)
        return seconds, megabytes_of_session(process.pid)


def measure_viewer(page, is_shown):
    runs = [start("lumendex", page, is_shown) + start("bare-window", page, is_shown)
            for _ in range(VIEWER_RUNS)]
    seconds, megabytes, bare_seconds, bare_megabytes = map(median, zip(*runs))
    report("viewer: start to first page", seconds, "s")
    report("viewer: the same over a bare window's", seconds / bare_seconds, "times", 1.25)
    report("viewer: memory", megabytes, "MB")
    report("viewer: the same over a bare window's", megabytes / bare_megabytes, "times", 1.15)


@contextlib.contextmanager
def private_home():
    with tempfile.TemporaryDirectory() as home:
        os.environ.update(HOME=home, XDG_RUNTIME_DIR=home, XDG_DATA_HOME=f"{home}/data",
                          XDG_CACHE_HOME=f"{home}/cache", XDG_CONFIG_HOME=f"{home}/config")
        yield Path(home)


def main():
    if not pages:
        sys.exit(f"no pages in {manual}")
    if os.geteuid() == 0:
        os.environ["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
    print(f"load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} processors")
    queries = sample_queries()
    for kind in INDEX_SUFFIXES:
        with private_home() as home, virtual_screen(home) as is_shown:
            measure_one_book(home, kind, queries)
            books = install_books(kind)
            first_page = books[0] / "index.html"
            register_books(first_page, is_shown)
            measure_many_books(books, kind, queries)
            if kind == "helpindex":
                measure_viewer(first_page, is_shown)
    sys.exit(1 if missed else 0)


if __name__ == "__main__":
    main()
