#!/usr/bin/env python3
"""Builds the font server's tree from the catalogue resource.

For every entry of resources/data/f it takes the font from its npm package
(tools/fontserver/sources.json names the package and the file; the packages
come from package-lock.json), turns WOFF2 into TrueType, and writes
www/en/<file>: a zip archive protected with the archive password that holds
the font under the name the app looks for, and the font's licence. It then
checks that every entry has its archive and its sample image, and with
--samples TOOL it first draws the sample images into resources/images/samples,
those of the built-in fonts too (in the face this machine draws each with).

Fails with a message naming what is missing.
"""
import argparse
import configparser
import hashlib
import json
import os
import shutil
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
CATALOGUE = ROOT / "resources" / "data" / "f"
SAMPLES = ROOT / "resources" / "images" / "samples"
DEFAULTS = ROOT / "resources" / "settings" / "defaults.ini"
SOURCES = HERE / "sources.json"
WORK = HERE / "work"
WWW = HERE / "www"
STAMP = WORK / "tree.stamp"


def die(message):
    print(f"fontserver: {message}", file=sys.stderr)
    sys.exit(1)


def is_plain_file_name(name):
    return bool(name) and name not in (".", "..") and "/" not in name and "\\" not in name \
        and "\0" not in name and not (len(name) >= 2 and name[1] == ":")


def font_file_name(entry):
    # The app opens name + ".ttf", or, when the archive's name holds "EN",
    # name + "." + the archive name's last dotted part.
    name, file = entry.get("name") or "", entry.get("file") or ""
    if "EN" not in file:
        return name + ".ttf"
    return name + "." + file.split(".")[-1]


def sample_name(entry):
    return entry["systemName"].replace("0", "") + "abC.png"


def archive_password():
    password = os.environ.get("COPYBOOK_ARCHIVE_PASSWORD")
    if password is None:
        parser = configparser.ConfigParser(comment_prefixes=(";", "#"))
        parser.read(DEFAULTS, encoding="utf-8")
        password = parser.get("fonts", "archivePassword", fallback=None)
    if not password or len(password) != 4:
        die(f"the archive password must be four characters (fonts/archivePassword in {DEFAULTS})")
    return password


def load_inputs():
    try:
        catalogue = json.loads(CATALOGUE.read_text(encoding="utf-8"))
        sources = json.loads(SOURCES.read_text(encoding="utf-8"))
    except (OSError, ValueError) as error:
        die(f"cannot read the catalogue or the source list: {error}")
    for entry in catalogue:
        file = entry.get("file")
        if not entry.get("systemName") or not entry.get("name"):
            die(f"catalogue entry {entry} lacks systemName or name")
        if not is_plain_file_name(file or ""):
            die(f"catalogue entry {entry.get('name')!r} has no plain file name: {file!r}")
        if not is_plain_file_name(font_file_name(entry)):
            die(f"catalogue entry {entry.get('name')!r} gives no plain font file name")
        if file not in sources:
            die(f"{SOURCES.name} names no source for {file}")
    return catalogue, sources


def install_packages():
    lock = HERE / "package-lock.json"
    installed = HERE / "node_modules" / ".package-lock.json"
    if installed.exists() and installed.stat().st_mtime >= lock.stat().st_mtime:
        return
    if not shutil.which("npm"):
        die("npm is missing: run scripts/setup")
    print("fontserver: installing the font packages (npm ci)", file=sys.stderr)
    result = subprocess.run(["npm", "ci", "--no-audit", "--no-fund", "--silent"], cwd=HERE)
    if result.returncode != 0:
        die("npm ci failed: the font packages could not be installed")


def to_truetype(source, target):
    if target.exists() and target.stat().st_mtime >= source.stat().st_mtime:
        return
    target.parent.mkdir(parents=True, exist_ok=True)
    if source.suffix == ".ttf" or source.suffix == ".otf":
        shutil.copyfile(source, target)
        return
    if source.suffix != ".woff2":
        die(f"{source} is neither WOFF2 nor TrueType")
    if not shutil.which("woff2_decompress"):
        die("woff2_decompress is missing: run scripts/setup (Debian package woff2)")
    staged = target.with_suffix(".woff2")
    shutil.copyfile(source, staged)
    result = subprocess.run(["woff2_decompress", str(staged)], capture_output=True, text=True)
    staged.unlink()
    if result.returncode != 0 or not target.exists():
        die(f"cannot convert {source}: {result.stderr.strip()}")


def licence_of(package_dir):
    for name in ("LICENSE", "LICENSE.md", "OFL.txt", "LICENSE.txt"):
        if (package_dir / name).exists():
            return package_dir / name
    die(f"{package_dir} ships no licence file")


def build_archive(entry, source, password):
    package_dir = HERE / "node_modules" / source["package"]
    font = package_dir / source["file"]
    if not font.exists():
        die(f"source font missing: {font} (run 'npm ci' in {HERE}, or fix {SOURCES.name})")
    stem = Path(entry["file"]).stem
    ttf = WORK / "ttf" / (stem + ".ttf")
    to_truetype(font, ttf)

    stage = WORK / "stage" / entry["file"]
    shutil.rmtree(stage, ignore_errors=True)
    stage.mkdir(parents=True)
    shutil.copyfile(ttf, stage / font_file_name(entry))
    shutil.copyfile(licence_of(package_dir), stage / "LICENSE.txt")

    target = WWW / "en" / entry["file"]
    partial = target.with_name(target.name + ".part")
    partial.unlink(missing_ok=True)
    result = subprocess.run(["zip", "-q", "-X", "-j", "-P", password, str(partial),
                             str(stage / font_file_name(entry)), str(stage / "LICENSE.txt")],
                            capture_output=True, text=True)
    if result.returncode != 0:
        die(f"zip failed for {entry['file']}: {result.stderr.strip()}")
    os.replace(partial, target)
    return ttf


def draw_samples(catalogue, tool, fonts):
    SAMPLES.mkdir(parents=True, exist_ok=True)
    for entry in catalogue:
        out = SAMPLES / sample_name(entry)
        fresh = WORK / "samples" / out.name
        fresh.parent.mkdir(parents=True, exist_ok=True)
        result = subprocess.run([tool, str(fonts[entry["file"]]), entry["name"], str(fresh)],
                                capture_output=True, text=True)
        if result.returncode != 0:
            die(f"cannot draw the sample of {entry['name']}: {result.stderr.strip()}")
        keep_if_changed(fresh, out)
    built_ins = WORK / "samples" / "built-in"
    shutil.rmtree(built_ins, ignore_errors=True)
    result = subprocess.run([tool, "--built-ins", str(built_ins)], capture_output=True, text=True)
    if result.returncode != 0:
        die(f"cannot draw the samples of the built-in fonts: {result.stderr.strip()}")
    for fresh in sorted(built_ins.iterdir()):
        keep_if_changed(fresh, SAMPLES / fresh.name)


def keep_if_changed(fresh, out):
    # Only a changed picture touches the committed file.
    if not out.exists() or out.read_bytes() != fresh.read_bytes():
        shutil.copyfile(fresh, out)


def tree_digest(password):
    h = hashlib.sha256()
    for path in (CATALOGUE, SOURCES, HERE / "package-lock.json"):
        h.update(path.read_bytes())
    h.update(password.encode("utf-8"))
    return h.hexdigest()


def check(catalogue):
    missing = []
    for entry in catalogue:
        if not (WWW / "en" / entry["file"]).is_file():
            missing.append(f"archive en/{entry['file']}")
        if not (SAMPLES / sample_name(entry)).is_file():
            missing.append(f"sample images/samples/{sample_name(entry)}")
    if missing:
        die("missing: " + ", ".join(missing) + " (draw samples with: tools/fontserver/build --samples TOOL)")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--samples", metavar="TOOL", help="draw the sample images with this copybook_font_sample")
    parser.add_argument("--if-needed", action="store_true", help="do nothing when the tree is up to date")
    args = parser.parse_args()

    password = archive_password()
    catalogue, sources = load_inputs()
    digest = tree_digest(password)
    if args.if_needed and not args.samples and STAMP.exists() and STAMP.read_text() == digest:
        check(catalogue)
        return
    if not shutil.which("zip"):
        die("zip is missing: run scripts/setup (Debian package zip)")
    install_packages()

    STAMP.unlink(missing_ok=True)
    (WWW / "en").mkdir(parents=True, exist_ok=True)
    wanted = {entry["file"] for entry in catalogue}
    for old in (WWW / "en").iterdir():
        if old.name not in wanted:
            old.unlink()
    fonts = {entry["file"]: build_archive(entry, sources[entry["file"]], password) for entry in catalogue}
    if args.samples:
        draw_samples(catalogue, args.samples, fonts)
    check(catalogue)
    WORK.mkdir(exist_ok=True)
    STAMP.write_text(digest)
    print(f"fontserver: {len(catalogue)} archives in {WWW / 'en'}", file=sys.stderr)


if __name__ == "__main__":
    main()
