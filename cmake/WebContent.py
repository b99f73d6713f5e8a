#!/usr/bin/env python3
"""Packs the baked content for the browser build into its downloads.

The first holds what the home and the first-start battle need: everything but the
music, the other levels' scenes and terrains and the pictures of the offers, the
shop and the items, and of the pictures baked in two sizes those the screen draws.
The home's music follows at once, in a package of its own that the game does not
wait for. The later download, fetched in the background once the first scene is
up, holds the rest: a battle whose scene is in it waits for it, music starts when
its track arrives, and a lazily loaded picture shows once it is there. Of the
pictures in two sizes the page fetches only those its screen draws. The baker's own
records stay out.
Pictures are repacked as tightly as zlib packs them (the same pixels), each
package's data lies gzip-compressed on the host, as does the game's WebAssembly
(--wasm FILE), and the page unpacks them; packages.js gives the page their sizes,
for the bars that show the downloads. Nothing is rewritten while the content is
unchanged.
"""
import gzip
import hashlib
import json
import os
import shutil
import struct
import subprocess
import sys
import zlib
from pathlib import Path

LATER_FOLDERS = ("music", "scenes", "terrain")
# The home's track: the home plays it from its first frame.
HOME_MUSIC = ("music/menu.ogg",)
# Pictures that the game shows as they come (its lazily loaded icons and pictures,
# which wait for them): those of the offers, the shop and the items.
LATER_PICTURES = ("ui/offers", "ui/shop", "ui/items")
# What the baker keeps for itself: the game never reads it.
BAKER_RECORDS = (".bake-manifest",)
HALF = ".half.png"


def first_battle_scene(content: Path) -> str:
    for level in sorted((content / "data" / "levels").glob("*Tutorial*.json")):
        head = json.loads(level.read_text(encoding="utf-8")).get("head", {})
        if head.get("scene"):
            return head["scene"]
    sys.exit(f"{content}/data/levels: no first-start battle level names its scene")


def later_file(relative: str, scene: str) -> bool:
    folder, _, rest = relative.partition("/")
    if folder == "music":
        return True
    if folder in LATER_FOLDERS:
        # A scene's template and its terrain folder share its name.
        name = rest.split("/")[0]
        return name != scene and not name.startswith(scene + ".")
    return any(relative.startswith(folder + "/") for folder in LATER_PICTURES)


def split(content: Path):
    """The content's files by package: "content" for everyone's first download,
    "full" and "half" for the pictures baked in two sizes (the page takes first those
    its screen draws), "music" for the home's track, and "later"."""
    scene = first_battle_scene(content)
    files = sorted(p.relative_to(content).as_posix() for p in content.rglob("*") if p.is_file())
    halves = {f[: -len(HALF)] + ".png" for f in files if f.endswith(HALF)}
    packages = {"content": [], "full": [], "half": [], "music": [], "later": []}
    for relative in files:
        if relative.split("/")[0] in BAKER_RECORDS:
            continue
        if relative.endswith(HALF):
            packages["half"].append(relative)
        elif relative in halves:
            packages["full"].append(relative)
        elif relative in HOME_MUSIC:
            packages["music"].append(relative)
        else:
            packages["later" if later_file(relative, scene) else "content"].append(relative)
    return packages


def compress(path: Path):
    """Writes PATH.gz beside the file and removes the file."""
    packed = path.with_name(path.name + ".gz")
    with open(path, "rb") as source, open(packed.with_name(packed.name + ".part"), "wb") as out:
        with gzip.GzipFile(fileobj=out, mode="wb", compresslevel=9, mtime=0, filename="") as stream:
            while chunk := source.read(1 << 20):
                stream.write(chunk)
    os.replace(packed.with_name(packed.name + ".part"), packed)
    path.unlink()


def repack_png(data: bytes) -> bytes:
    """The same picture with its pixel rows deflated as tightly as zlib can: the
    rows, their filters and every other chunk stay as they are."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return data
    chunks, at = [], 8
    while at + 8 <= len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        chunks.append((data[at + 4:at + 8], data[at + 8:at + 8 + length]))
        at += 12 + length
    rows = b"".join(body for kind, body in chunks if kind == b"IDAT")
    try:
        tight = zlib.compress(zlib.decompress(rows), 9)
    except zlib.error:
        return data
    if len(tight) >= len(rows):
        return data
    out, placed = [data[:8]], False
    for kind, body in chunks:
        if kind == b"IDAT":
            if placed:
                continue
            kind, body, placed = b"IDAT", tight, True
        out.append(struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body)))
    return b"".join(out)


def stage(content: Path, folder: Path, files):
    """The package's tree: its pictures repacked, the other files linked."""
    shutil.rmtree(folder, ignore_errors=True)
    for relative in files:
        source, target = content / relative, folder / relative
        target.parent.mkdir(parents=True, exist_ok=True)
        if relative.endswith(".png"):
            target.write_bytes(repack_png(source.read_bytes()))
            continue
        try:
            os.link(source, target)
        except OSError:
            shutil.copyfile(source, target)


def fingerprint(files, content: Path) -> str:
    digest = hashlib.sha256()
    for relative in files:
        stat = (content / relative).stat()
        digest.update(f"{relative}:{stat.st_size}:{stat.st_mtime_ns}\n".encode())
    return digest.hexdigest()


def pack(packager: str, out: Path, stamps: Path, name: str, files, content: Path):
    stamp = stamps / f"{name}.stamp"
    key = fingerprint(files, content)
    if stamp.exists() and stamp.read_text() == key and (out / f"{name}.data.gz").exists():
        return
    staged = stamps / "staged" / name
    stage(content, staged, files)
    args = [sys.executable, packager, str(out / f"{name}.data"), f"--js-output={out / name}.js", "--preload",
            f"{staged}@/content"]
    run = subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if run.returncode != 0:
        sys.exit(f"packing {name}.data failed:\n{run.stderr}")
    shutil.rmtree(staged, ignore_errors=True)
    with open(out / f"{name}.data", "rb") as data:
        if data.read(2) == b"\x1f\x8b":
            sys.exit(f"{name}.data starts as gzip would: the page could not tell it from its compressed form")
    compress(out / f"{name}.data")
    stamp.write_text(key)


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--wasm":
        compress(Path(sys.argv[2]))
        return
    if len(sys.argv) != 5:
        sys.exit("usage: WebContent.py CONTENT OUT STAMPS FILE_PACKAGER | WebContent.py --wasm FILE")
    content, out, stamps, packager = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3]), sys.argv[4]
    if not (content / "data").is_dir():
        sys.exit(f"{content}: no baked content; build the release preset first (scripts/setup release)")
    out.mkdir(parents=True, exist_ok=True)
    stamps.mkdir(parents=True, exist_ok=True)
    packages = split(content)
    if not packages["music"]:
        sys.exit(f"{content}/{HOME_MUSIC[0]}: the home's music is not in the baked content")
    for name, files in packages.items():
        pack(packager, out, stamps, name, files, content)
    sizes = {name: (out / f"{name}.data.gz").stat().st_size for name in packages}
    script = f"var TARVOK_PACKAGES = {json.dumps(sizes, sort_keys=True)};\n"
    if not (out / "packages.js").exists() or (out / "packages.js").read_text() != script:
        (out / "packages.js").write_text(script)
    # Left by an earlier build: the uncompressed packages.
    for old in ("content.data", "later.data"):
        (out / old).unlink(missing_ok=True)


if __name__ == "__main__":
    main()
