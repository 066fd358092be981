// Build tool: draws an SVG file into PNG files at its own size and at multiples of it, so that the
// program loads finished pixmaps for its button glyphs and window icon instead of parsing the SVG in
// every form that shows one.
//
//     render_glyphs <input.svg> <output.png> [<output@2x.png>]
//
// The n-th output is drawn at n times the SVG's size (QIcon takes "name@2x.png" for screens of
// double density on its own).
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: render_glyphs <input.svg> <output.png> [<output@2x.png>]\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render_glyphs: %s is not an SVG picture Qt can draw\n", argv[1]);
        return 1;
    }
    const QSize size = renderer.defaultSize();
    for (int i = 2; i < argc; ++i) {
        const int scale = i - 1;
        QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, QRectF(QPointF(), QSizeF(size * scale)));
        }
        if (!image.save(QString::fromLocal8Bit(argv[i]), "PNG")) {
            std::fprintf(stderr, "render_glyphs: cannot write %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
