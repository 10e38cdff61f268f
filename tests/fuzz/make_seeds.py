#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpus under tests/fuzz/seeds/: the bundled site's texts and
their awkward variants (malformed code page 936 bytes, cut double-byte characters, huge lines,
missing markers). Deterministic; run again after changing the site."""
import pathlib
import shutil
import struct

here = pathlib.Path(__file__).resolve().parent
site = here.parent.parent / "site"
seeds = here / "seeds"


def gbk(text):
    return text.encode("gbk")


def write(target, name, data):
    folder = seeds / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


# A string as FuzzedDataProvider's ConsumeRandomLengthString reads it: backslashes doubled, ended
# by a backslash and another character.
def provided_string(data):
    return data.replace(b"\\", b"\\\\") + b"\\;"


def first_cut_character(data):
    """Offset just inside the first double-byte character."""
    i = 0
    while i < len(data):
        if data[i] >= 0x81 and i + 1 < len(data):
            return i + 1
        i += 1
    return len(data) // 2


def variants(data):
    yield "whole", data
    yield "cut_character", data[:first_cut_character(data)]
    yield "cut_last_character", data[:-1] if data[-1:] != b"\n" else data[:-3]
    yield "lone_lead_bytes", data.replace(b"\n", b"\x81\n").replace(b"<", b"\xfe<", 3)
    yield "invalid_bytes", data.replace(b" ", b"\x80\xff\x7f")
    yield "upper_case", data.upper()
    yield "no_line_feeds", data.replace(b"\r\n", b" ").replace(b"\n", b" ")
    yield "zero_bytes", data.replace(b"-", b"\0", 5)


shutil.rmtree(seeds, ignore_errors=True)

info = (site / "rjxx.txt").read_bytes()
for name, data in variants(info):
    write("software_info", name, data)
write("software_info", "missing_end_markers", info.replace(gbk("）"), b""))
write("software_info", "missing_start_markers", info.replace(gbk("（"), b"("))
write("software_info", "huge_announcement", gbk("xksdfs（") + gbk("公") * 16000 + gbk("）ksdjsd"))
write("software_info", "parenthesis_split", gbk("sdjasd") + b"\xa3" + b"\xa3\xa81.1\xa3\xa9akxsds")

for file in ("zxhd.txt", "rmhd.txt"):
    text = (site / file).read_bytes()
    for name, data in variants(text):
        write("activity_rows", file.split(".")[0] + "_" + name, data)
latest = (site / "zxhd.txt").read_bytes()
write("activity_rows", "missing_tags", latest.replace(b"<hdsjbby>", b"", 3).replace(b"<hddzbby>", b"<hddzbby", 3))
write("activity_rows", "huge_line", gbk("长") * 16000 + b"<hdbtbby>1<hdsjbby>http://a<hddzbby>")
write("activity_rows", "tags_out_of_order", b"<hddzbby>a<hdsjbby>b<hdbtbby>c<hdbtbby>\r\n<HDSJBBY><hdbtbby>")

markers = [(gbk("xksdfs（"), gbk("）ksdjsd")), (b"<hdbtbby>", b"<hdsjbby>"), (b"#\xd2\xfd\xba\xc5", b"\xa3\xa9"),
           (b"\xd2", b"\xfd"), (b"", b"")]
for n, (start, end) in enumerate(markers):
    whole = info if n % 2 == 0 else latest[:600]
    options = b"\x01" + struct.pack("<i", n) + b"\x01"  # read from the end: case flag, position
    write("text_between", f"markers_{n}", provided_string(start) + provided_string(end) + whole + options)
write("text_between", "cut_character", provided_string(gbk("公")) + provided_string(b"\xa3") + gbk("公告") + b"\xb9")

primitives = [(b"\xa3\xa8", b"(", info[:400], 1, 10), (b"HDBTBBY", b"", latest[:300], 5, -1),
              (b"\xd2\xfd", b"\"", gbk("引号") + b"\xd2", -7, 2 ** 31 - 1), (b" ", b"", b"  a b  ", 0, 3)]
for n, (pattern, replacement, whole, start, count) in enumerate(primitives):
    arguments = b"\x01" + struct.pack("<i", count) + struct.pack("<i", start)
    write("text_primitives", f"case_{n}", provided_string(pattern) + provided_string(replacement) + whole + arguments)

addresses = [line.split(b"<hdsjbby>")[-1].split(b"<hddzbby>")[0].decode("gbk")
             for line in latest.splitlines()[:3] if b"<hdsjbby>" in line]
addresses += ["HTTP://HOST:8080/a?b=c#d", "https://user:pw@[::1]:443/x", "http://host/\" --new-window \"file:///C:/",
              "file:///C:/windows/system32/calc.exe", "http://host/活动", "http://host/%zz", "http://ho st/",
              "zelmar://message/?uin=1", "http://host/\u3000", "http://"]
for n, address in enumerate(addresses):
    write("addresses", f"address_{n}", address.encode("utf-16-le"))
write("addresses", "lone_surrogate", "http://host/".encode("utf-16-le") + b"\x00\xd8a\x00")
write("addresses", "odd_length", "http://host/a".encode("utf-16-le") + b"\x41")

write("cookies", "two_cookies", b"HTTP/1.1 200 OK\r\nSet-Cookie: a=1; path=/\r\nset-cookie: b=\r\n\r\n")
write("cookies", "malformed", b"Set-Cookie: =x\r\nSet-Cookie: noequals\r\nSet-Cookie:\r\nSet-Cookie: c=\xd2\r")
write("cookies", "cut_line", b"Content-Length: 5\r\nSet-Cook")
