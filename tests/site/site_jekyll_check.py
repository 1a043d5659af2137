#!/usr/bin/env python3
"""The exported site through GitHub Pages' build: `jekyll build --safe` over the sample's site
leaves every file in place. The .nojekyll file tells GitHub Pages to serve the folder as it is;
a jekyll build run anyway (by hand, or a host that ignores it) would by default leave out every
file whose name starts with '_', which many record pages' names do, and the site's _config.yml
tells it to keep them. Without that _config.yml the same build drops them, which this check
shows too, so that it cannot pass for the wrong reason.

usage: site_jekyll_check.py TAVREL_CLI SAMPLE_DIR SCRATCH_DIR
Skipped (status 77) with a message when jekyll is not installed (Debian: apt-get install jekyll)."""

import shutil
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import site_browser  # noqa: E402

SKIP = 77
SHOWN = 10


def files_under(root):
    return {p.relative_to(root).as_posix() for p in root.rglob("*") if p.is_file()}


def jekyll_build(jekyll, source, destination):
    run = subprocess.run([jekyll, "build", "--safe", "--quiet", "-s", str(source), "-d", str(destination)],
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if run.returncode != 0:
        raise SystemExit(f"FAIL: jekyll build exited {run.returncode}:\n{run.stdout}")


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    cli, sample, scratch = (Path(a) for a in sys.argv[1:])
    jekyll = shutil.which("jekyll")
    if jekyll is None:
        print("SKIP: jekyll is not installed (scripts/install-deps.sh, Debian: apt-get install jekyll)")
        return SKIP
    if scratch.exists():
        shutil.rmtree(scratch)
    site = site_browser.write_site(cli, sample, scratch / "site")
    if not (site / ".nojekyll").is_file():
        print("FAIL: the site has no .nojekyll")
        return 1
    written = files_under(site)
    pages = sorted(p for p in written if p.endswith(".html"))
    underscored = [p for p in pages if Path(p).name.startswith("_")]

    built = scratch / "built"
    jekyll_build(jekyll, site, built)
    served = files_under(built)
    # jekyll keeps the marker files of a folder it was told to leave alone only when asked; the
    # pages and every file they load are what counts.
    lost = sorted(p for p in written if p not in served and not Path(p).name.startswith("."))
    print(f"{len(pages)} pages ({len(underscored)} named with a leading '_'), {len(served)} files served")
    if lost:
        print(f"FAIL: {len(lost)} files of the site missing after jekyll build --safe: {lost[:SHOWN]}")
        return 1

    # Without the site's _config.yml the default build drops the pages named with '_': the check
    # above would see it.
    bare = scratch / "bare"
    shutil.copytree(site, bare)
    (bare / "_config.yml").unlink()
    jekyll_build(jekyll, bare, scratch / "bare-built")
    dropped = [p for p in underscored if not (scratch / "bare-built" / p).is_file()]
    if underscored and not dropped:
        print("FAIL: without _config.yml jekyll kept every page named with '_': the check shows nothing")
        return 1
    print(f"without the site's _config.yml jekyll drops {len(dropped)} of them")
    print("OK")
    return 0


if __name__ == "__main__":
    sys.exit(main())
