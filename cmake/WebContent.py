#!/usr/bin/env python3
"""Packs the baked content for the browser build into two downloads.

The first holds everything but the music, plus the home's music. The terrains
stay in it: a level's scene reads its terrain at once when the battle starts, and
they are small once compressed. The second, fetched in the background once the
first scene is up, holds the rest of the music. Nothing is rewritten while the
content is unchanged.
"""
import hashlib
import os
import subprocess
import sys
from pathlib import Path

LATER_FOLDER = "music"


def split(content: Path):
    first, later = [], []
    for entry in sorted(content.iterdir()):
        if entry.name != LATER_FOLDER:
            first.append(entry)
            continue
        for part in sorted(entry.iterdir()):
            (first if part.name.startswith("menu") else later).append(part)
    return first, later


def fingerprint(entries, content: Path) -> str:
    digest = hashlib.sha256()
    for entry in entries:
        paths = [entry] if entry.is_file() else sorted(p for p in entry.rglob("*") if p.is_file())
        for path in paths:
            stat = path.stat()
            digest.update(f"{path.relative_to(content)}:{stat.st_size}:{stat.st_mtime_ns}\n".encode())
    return digest.hexdigest()


def pack(packager: str, out: Path, stamps: Path, name: str, entries, content: Path):
    stamp = stamps / f"{name}.stamp"
    key = fingerprint(entries, content)
    if stamp.exists() and stamp.read_text() == key and (out / f"{name}.data").exists():
        return
    args = [sys.executable, packager, str(out / f"{name}.data"), f"--js-output={out / name}.js", "--preload"]
    args += [f"{entry}@/content/{entry.relative_to(content)}" for entry in entries]
    run = subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if run.returncode != 0:
        sys.exit(f"packing {name}.data failed:\n{run.stderr}")
    stamp.write_text(key)


def main():
    if len(sys.argv) != 5:
        sys.exit("usage: WebContent.py CONTENT OUT STAMPS FILE_PACKAGER")
    content, out, stamps, packager = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3]), sys.argv[4]
    if not (content / "data").is_dir():
        sys.exit(f"{content}: no baked content; build the release preset first (scripts/setup release)")
    out.mkdir(parents=True, exist_ok=True)
    stamps.mkdir(parents=True, exist_ok=True)
    first, later = split(content)
    pack(packager, out, stamps, "content", first, content)
    pack(packager, out, stamps, "later", later, content)


if __name__ == "__main__":
    main()
